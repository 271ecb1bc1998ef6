// The screen of one quote, invoice or credit note: header with its status and action bar, the line
// of the last failure, and the editor while the document can change, the issued view afterwards.
#pragma once

#include "Documents/Detail/DetailBar.h"
#include "Documents/Detail/DocumentDetail.h"
#include "Documents/Rendering/PrintModel.h"
#include "Foundation/CompanyField.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

class QLabel;
class QDialog;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace tavolin {

class AppNavigation;
class Company;
class Document;
class DocumentEditor;
class IssuedContent;
class NarrowBelow;
class PremiumAlertModifier;
class PremiumHeader;
class StoreContext;

class DocumentDetailView : public QWidget {
    Q_OBJECT
public:
    static constexpr int narrowWidth = 780;

    // `navigation` may be null: the screen then only signals the document to show next.
    DocumentDetailView(
        Document& document, StoreContext& context, AppNavigation* navigation, QWidget* parent = nullptr);
    ~DocumentDetailView() override;

    Document& document() const { return m_document; }
    Company& company() const { return *m_company; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    const DetailBar::Bar& bar() const { return m_bar; }
    PremiumHeader* header() const { return m_header; }
    QLabel* errorLine() const { return m_errorLine; }
    // The button beside the error line, shown when the failure has a way out.
    QPushButton* errorAction() const { return m_errorAction; }
    // The editor while the document can change; none once it shows the issued view.
    DocumentEditor* editor() const;
    // The issued view once the document no longer changes.
    IssuedContent* issuedContent() const;
    QWidget* body() const { return m_bodyContent; }
    QMenu* menu() const { return m_menu; }
    QPushButton* primaryButton() const { return m_primary; }
    const std::optional<QString>& shareFile() const { return m_shareFile; }

    // What each control of the bar sets off.
    void trigger(DetailBar::Action action);
    // What the header's delete button does, where it shows one (a draft): asks, then deletes.
    void requestDeletion();
    // Writes the share copy now, on this thread, as a worker does once the document has stayed
    // unchanged (or once its preview is drawn).
    void refreshShareFile();
    // The same with the share model already made.
    void refreshShareFile(const std::optional<PrintModel>& model);
    // Whether a worker still writes the share copy asked for last (`shareFile` then names the one before).
    bool writesShareFile() const;

    // The confirmations the bar raises.
    PremiumAlertModifier* issueConfirmation() const { return m_confirmIssue; }
    PremiumAlertModifier* correctConfirmation() const { return m_confirmCorrect; }
    PremiumAlertModifier* newVersionConfirmation() const { return m_confirmNewVersion; }
    PremiumAlertModifier* deleteConfirmation() const { return m_confirmDelete; }

    // The operations, each reporting in the error line.
    void confirmIssueAction();
    void correct();
    void newVersion();
    void deleteDraft();
    void convertToInvoice();
    void createCreditNote();
    // Opens the send-mail sheet; the mail program opens once it has closed with a choice.
    void requestMail(bool isReminder);
    void sendMail(bool isReminder, AppLanguage language);
    void sign(const QByteArray& png, const QString& signer);
    void createDeposit(int shareBP);
    void createRecurring(int months, const Instant& first);
    void markQuote(DocumentStatus status);
    void setLanguage(AppLanguage language);
    void savePDF();
    void exportFacturX();
    void duplicate();
    void showCurrentVersion();
    void showPreviousVersion();
    void showShareFolder();

    // The desktop's programs (mail, file manager) and the private folders; tests replace them.
    void setLauncher(std::shared_ptr<DesktopLauncher> launcher) { m_launcher = std::move(launcher); }
    void setTransferBase(const QString& base) { m_transferBase = base; }

Q_SIGNALS:
    // The document the window shows next; none empties the detail pane.
    void selectionRequested(const std::optional<QUuid>& id);
    // The document changed on screen since the last look (at most a few times a second while typing),
    // saved or not.
    void documentEdited();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();
    void scheduleRefresh();
    void rebuildHeader();
    // The focus on what the user does next with the document: its header's main action.
    void focusNextStep();
    // What tells a control of the header from the others: its name, else its text.
    static QString controlName(const QWidget* control);
    void rebuildBody();
    void tick();
    // Writes the share copy again once the document prints differently (a draft once it stands still).
    void followShareFile();
    void writeShareFileLater(const PrintModel& model);
    struct ErrorAction {
        QString title;
        std::function<void()> run;
    };
    void setError(const std::optional<QString>& message, std::optional<ErrorAction> action = {});
    DesktopLauncher& launcher() const;
    template <typename T> bool report(const WorkflowResult<T>& result);
    void select(const DocumentDetail::Selection& selection);
    void exportFile(const std::expected<DocumentDetail::ExportFile, QString>& file);
    void sendPendingMail();
    void present(QDialog* sheet);
    QWidget* makeLanguageMenu();
    QToolButton* makeMenuButton();
    // The menu's entries, from the bar.
    void fillMenu();
    bool isGone() const;
    // The width the screen has, or, before it shows, the one its pane is about to give it (else the
    // wide layout's).
    int expectedWidth() const;

    Document& m_document;
    StoreContext& m_context;
    QPointer<AppNavigation> m_navigation;
    Company* m_company;

    std::optional<QString> m_errorMessage;
    DetailBar::Bar m_bar;
    std::optional<DocumentStatus> m_shownStatus;
    QString m_shownTitle, m_shownSubtitle;
    std::optional<AppLanguage> m_shownLanguage;
    std::optional<std::pair<bool, bool>> m_bodyKey; // editable, numbered
    struct PendingMail {
        bool isReminder;
        AppLanguage language;
    };
    std::optional<PendingMail> m_pendingMail;

    std::optional<QString> m_shareFile;
    std::optional<PrintModel> m_writtenModel; // the last one written or tried
    quint64 m_shareRequest = 0; // that of the copy asked for last; an older one that ends is dropped
    quint64 m_shareWritten = 0; // the last request whose write has ended
    std::optional<PrintModel> m_waitingModel;
    QElapsedTimer m_waitingSince;
    QTimer* m_ticker;
    std::optional<quint64> m_seenRevision;
    bool m_refreshQueued = false;
    bool m_refreshing = false;

    std::shared_ptr<DesktopLauncher> m_launcher; // none: the process's
    QString m_transferBase;

    QVBoxLayout* m_column;
    PremiumHeader* m_header = nullptr;
    QWidget* m_errorBox;
    QLabel* m_errorLine;
    QPushButton* m_errorAction;
    std::function<void()> m_errorActionRun;
    NarrowBelow* m_body = nullptr;
    QWidget* m_bodyContent = nullptr;
    QPointer<DocumentEditor> m_editor;
    QPointer<IssuedContent> m_issued;
    QMenu* m_menu = nullptr;
    QPushButton* m_primary = nullptr;

    PremiumAlertModifier* m_confirmIssue;
    PremiumAlertModifier* m_confirmCorrect;
    PremiumAlertModifier* m_confirmNewVersion;
    PremiumAlertModifier* m_confirmDelete;
};

} // namespace tavolin
