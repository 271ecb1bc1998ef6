// The day's copy of a store file, made on another thread while the program already uses the store. It
// reads the whole file and checks what it copied, so it also serves as the check of a file that was not
// checked at the opening: a save to that file then waits for its verdict, and a file found damaged
// refuses every save of the run.
#pragma once

#include <QFuture>
#include <QObject>
#include <QString>
#include <optional>

namespace tavolin {

namespace PendingStoreCheck {

// The work on the file at `path`: the damage it finds, or none. With `holdsSaves`, saves to the file
// wait for it (the file was not checked otherwise).
void start(const QString& path, QFuture<std::optional<QString>> work, bool holdsSaves);
// What a save asks: waits for the work if it holds saves; the damage found on the file so far.
std::optional<QString> verdict(const QString& path);
// Waits for the work on the file, whatever it is; the damage found.
std::optional<QString> finish(const QString& path);
// A new opening of the file: waits for the work, and what it found no longer holds (a good copy may
// have taken the file's place).
void forget(const QString& path);

// Tells the interface's thread what the work found.
class Notifier : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void damageFound(const QString& path, const QString& reason);
};
// Made on the interface's thread by the first start().
Notifier& notifier();

} // namespace PendingStoreCheck

} // namespace tavolin
