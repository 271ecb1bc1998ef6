// The sheets of the password-protected export (write one, open one) and the actions that start the
// exports from the menus.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tavolin {

class StoreContext;
class TypingGuard;

class EncryptedExportSheet : public QDialog {
    Q_OBJECT
public:
    explicit EncryptedExportSheet(StoreContext& context, QWidget* parent = nullptr);

    // At least 8 characters as the user sees them, and typed twice exactly alike.
    static bool canSubmit(const QString& password, const QString& confirmation);

    QLineEdit* passwordField() const { return m_password; }
    QLineEdit* confirmationField() const { return m_confirmation; }
    QLabel* mismatchLine() const { return m_mismatch; }
    QLabel* errorLine() const { return m_error; }
    QPushButton* actionButton() const { return m_button; }
    bool isWorking() const { return m_working; }

    // Writes the export, then seals it off the interface's thread; the sheet closes and the file is
    // offered for saving, or the error shows in red.
    void encrypt();
    // Closes, asking first when a password typed would be lost.
    void reject() override;

Q_SIGNALS:
    void finished(bool succeeded);

private:
    void refresh();
    void showProgress(int done, int total);

    StoreContext& m_context;
    TypingGuard* m_typing;
    QLineEdit* m_password;
    QLineEdit* m_confirmation;
    QLabel* m_mismatch;
    QLabel* m_error;
    QPushButton* m_button;
    bool m_working = false;
};

class DecryptExportSheet : public QDialog {
    Q_OBJECT
public:
    explicit DecryptExportSheet(const QByteArray& archive, QWidget* parent = nullptr);

    QLineEdit* passwordField() const { return m_password; }
    QLabel* errorLine() const { return m_error; }
    QPushButton* actionButton() const { return m_button; }

    // Opens the file off the interface's thread; the content is offered under a name that says what it is.
    void decrypt();
    // Closes, asking first when a password typed would be lost.
    void reject() override;

Q_SIGNALS:
    void finished(bool succeeded);

private:
    void refresh();

    QByteArray m_archive;
    TypingGuard* m_typing;
    QLineEdit* m_password;
    QLabel* m_error;
    QPushButton* m_button;
    bool m_working = false;
};

namespace DataExportActions {

// The readable export folder, offered for saving; a failure is shown over `parent`, or handed to
// `failed` as the sentence to show when given.
void exportAll(QWidget* parent, StoreContext& context, std::function<void(const QString&)> failed = {});
void presentEncryptedExport(QWidget* parent, StoreContext& context);
// Asks for a file and opens the decrypt sheet with its bytes.
void chooseEncryptedExport(QWidget* parent);
// The decrypt sheet of the file at `path`; none when it cannot be read (a device or a pipe, a file
// larger than any export, a file the system refuses), which an alert over `parent` says.
QWidget* openEncryptedExport(QWidget* parent, const QString& path);
// An export is read whole to be opened: a larger file is refused unread.
inline constexpr qint64 largestEncryptedExportBytes = qint64(2) << 30;

} // namespace DataExportActions

} // namespace tavolin
