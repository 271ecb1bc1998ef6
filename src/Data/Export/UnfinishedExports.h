// What an export interrupted by a crash or a kill leaves behind, and its removal at the next start: the
// private working folders in the temporary folder (a backup staged for saving, see StagedFile, among them),
// and the folders written beside the destination the user chose (noted in the application folder before their
// first byte, as start-up cannot look for them).
#pragma once

#include <QString>

namespace tavolin::UnfinishedExports {

// "tavolin-export-<process id>-<UUID>": a working folder name, which tells whose it is.
QString workingFolderName();

// Where the notes of folders being written beside a destination are kept: "Exports en cours" in the
// application folder.
QString standardNotesFolder();

// Notes the staging folder about to be written for `target` (and its "-previous" form, which holds
// what was at `target` while it is replaced), durably; returns the note's path, empty when it could
// not be written (the export goes on).
QString note(const QString& notesFolder, const QString& staging, const QString& target);
void forget(const QString& notePath);

// Removes what interrupted exports left: every noted staging folder (a folder moved aside goes back
// to its place when nothing took it), then the notes; and in `temporaryFolder`, the working folders of
// programs that are gone and those of older versions ("export-<UUID>").
void removeLeftovers(const QString& notesFolder, const QString& temporaryFolder);

} // namespace tavolin::UnfinishedExports
