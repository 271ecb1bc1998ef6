"""Run on the walk's desktop by the reader story: prints, as JSON, every control of the program's active
window that a screen reader can move to (focusable and showing), with its role and name, as AT-SPI
gives them. Its argument is the program's process id."""

import json
import sys

import pyatspi

pid = int(sys.argv[1])


def controls(node, found, depth=0):
    if node is None or depth > 60:
        return
    try:
        states = node.getState()
    except Exception:  # noqa: BLE001 - an object gone while it is read
        return
    if not states.contains(pyatspi.STATE_SHOWING) and depth > 1:
        return
    if states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_SHOWING):
        found.append({"role": node.getRoleName(), "name": node.name or "",
                      "description": node.description or ""})
    for index in range(node.childCount):
        try:
            child = node.getChildAtIndex(index)
        except Exception:  # noqa: BLE001
            continue
        controls(child, found, depth + 1)


desktop = pyatspi.Registry.getDesktop(0)
for application in desktop:
    if application is None or application.get_process_id() != pid:
        continue
    for window in application:
        if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE):
            found = []
            controls(window, found)
            print(json.dumps({"window": window.name, "controls": found}))
            sys.exit(0)
print(json.dumps({"window": None, "controls": []}))
