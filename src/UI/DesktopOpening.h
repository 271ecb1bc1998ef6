// Opening a link or a folder with the desktop's program for it, from a screen: a program that does not
// answer is told over the screen's window instead of being ignored.
#pragma once

class QString;
class QUrl;
class QWidget;

namespace tavolin {

// Opens the link (web, "mailto:", "tel:") or the local file or folder without waiting; when no program
// takes it, an alert over `view`'s window says so.
void openExternally(QWidget* view, const QUrl& url);

// Hands the address to the user's default application for it (the browser for web addresses) without
// waiting; when nothing opens it, an alert over `view`'s window says so and asks for a browser.
void openAddress(QWidget* view, const QUrl& url);

// Shows the file or folder selected in its parent folder, through the desktop's file manager
// (org.freedesktop.FileManager1); where none answers, opens the parent folder instead.
void revealInFileManager(QWidget* view, const QString& path);

} // namespace tavolin
