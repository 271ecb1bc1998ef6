/*
 * Shows one document as a header, an error line and a body, and carries out the actions the header
 * offers. A refresh rebuilds the body and then the header, each only when it differs from what is
 * on screen. Store signals queue refreshes, while a ticker follows typing and the share copy as
 * long as the view is shown. Actions pass through trigger, some by way of a confirmation or sheet;
 * report puts their failures in the error line, and a resulting document is selected. Share copies
 * are mostly written by a worker, and request numbers keep a late result from replacing a newer
 * one.
 */
#include "Documents/views/DocumentDetailView.h"

#include "Accounting/Registers/RecurringTemplates.h"
#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Documents/Lists/DocumentList.h"
#include "Documents/Rendering/DocumentPDF.h"
#include "Documents/views/DepositSheet.h"
#include "Documents/views/DocumentEditor.h"
#include "Documents/views/IssuedContent.h"
#include "Documents/views/PaymentSheet.h"
#include "Documents/views/PreviewSheet.h"
#include "Documents/views/RecurringSheet.h"
#include "Documents/views/SendMailSheet.h"
#include "Documents/views/SignatureSheet.h"
#include "Foundation/Localization.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Shell/AppNavigation.h"
#include "Shell/ExportCenter.h"
#include "Store/StoreContext.h"
#include "UI/ButtonStyles.h"
#include "UI/CircleIconButton.h"
#include "UI/Environment.h"
#include "UI/Fonts.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/OffThread.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tavolin {

namespace {

constexpr int errorPadding = 22;
constexpr int errorBottomPadding = 8;
constexpr qreal errorFontSize = 12.5;
constexpr int barButtonSize = 32;
constexpr int menuSymbolSize = 20;
constexpr qreal flagFontSize = 15;
// The share copy is rewritten once the printed content has stayed unchanged this long, so that
// typing does not render a PDF at every key.
constexpr int shareWaitMs = 600;
// The wait for the share copy is checked only at these ticks, so a copy starts roughly 600 to 800
// ms after the last change was noticed.
constexpr int tickMs = 200;

QColor color(DetailBar::Tint tint)
{
    switch (tint) {
    case DetailBar::Tint::blue:
        return Palette::blue();
    case DetailBar::Tint::green:
        return Palette::green();
    case DetailBar::Tint::red:
        return Palette::red();
    case DetailBar::Tint::orange:
        return Palette::orange();
    case DetailBar::Tint::violet:
        return Palette::violet();
    case DetailBar::Tint::indigo:
        return Palette::indigo();
    case DetailBar::Tint::teal:
        return Palette::teal();
    case DetailBar::Tint::plain:
        // Plain leaves the switch for the primary colour below. Without a default case, a compiler
        // can point out a tint that was added but not handled.
        break;
    }
    return Palette::primary();
}

// The print language as a round badge: its flag on a white disc ringed in blue.
class LanguageBadge : public QToolButton {
public:
    explicit LanguageBadge(AppLanguage language, QWidget* parent = nullptr)
        : QToolButton(parent)
        , m_language(language)
    {
        setFixedSize(barButtonSize, barButtonSize);
        setCursor(Qt::PointingHandCursor);
        setPopupMode(QToolButton::InstantPopup);
        // The badge paints itself completely, so the arrow Qt would add for the menu is turned
        // off.
        setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Leaves room for the shadow under the disc. In the 32 by 32 button the disc is 28 by 28
        // and ends at 29; the shadow, moved down by 2, ends at 31 and isn't cut off.
        const QRectF disc = QRectF(rect()).adjusted(2, 1, -2, -3);
        QColor shadow = Palette::blue();
        shadow.setAlphaF(0.18);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawEllipse(disc.translated(0, 2));
        painter.setBrush(QColor(255, 255, 255, 230));
        QColor ring = Palette::blue();
        ring.setAlphaF(underMouse() ? 0.7 : 0.35);
        painter.setPen(QPen(ring, 1));
        painter.drawEllipse(disc);
        painter.drawPixmap(disc.topLeft(), flagPicture(disc.size(), painter.device()->devicePixelRatioF()));
    }

private:
    // The flag drawn once for every screen that shows it: a colour emoji's glyph is a picture that the
    // font engine decodes again each time the text is shaped, at every paint.
    QPixmap flagPicture(const QSizeF& size, qreal ratio) const
    {
        // The key holds the language, the size and the pixel ratio, so a badge on a screen of
        // another density gets a picture of its own.
        const QString key = QStringLiteral("tavolin-language-badge-%1-%2x%3@%4")
                                .arg(m_language.rawValue())
                                .arg(size.width())
                                .arg(size.height())
                                .arg(ratio);
        QPixmap picture;
        if (QPixmapCache::find(key, &picture)) return picture;
        // The pixmap is sized in device pixels, for example 28 * 1.5 = 42, while the ratio set on
        // it lets the drawing below keep using logical sizes.
        picture = QPixmap((size * ratio).toSize());
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Palette::blue());
        painter.setFont(styleFont(flagFontSize));
        painter.drawText(QRectF(QPointF(), size), Qt::AlignCenter, m_language.flag());
        // Painting has to end before the pixmap is copied into the cache and returned.
        painter.end();
        QPixmapCache::insert(key, picture);
        return picture;
    }

    AppLanguage m_language;
};

} // namespace

// A company must exist by the time the view is made: m_company is read here once, and the body,
// the sheets and the exports all dereference it. The document and the context are held by
// reference and must outlive the view.
DocumentDetailView::DocumentDetailView(
    Document& document, StoreContext& context, AppNavigation* navigation, QWidget* parent)
    : QWidget(parent)
    , m_document(document)
    , m_context(context)
    , m_navigation(navigation)
    , m_company(DocumentWorkflow::currentCompany(context))
{
    // The screen sits in a detail pane: its header stays in the content, beside the list's.
    Environment::setHeaderInNavigationBar(this, false);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);

    // The error box is the first widget in the column. The header is later inserted above it at
    // index 0, and the body is added below.
    m_errorBox = new QWidget;
    auto* errorRow = new QHBoxLayout(m_errorBox);
    errorRow->setContentsMargins(errorPadding, 0, errorPadding, errorBottomPadding);
    errorRow->setSpacing(6);
    auto* errorIcon = new QLabel;
    errorIcon->setPixmap(symbolPixmap(QStringLiteral("exclamationmark.triangle.fill"), Palette::red(),
        qRound(errorFontSize), devicePixelRatioF()));
    errorRow->addWidget(errorIcon, 0, Qt::AlignTop);
    m_errorLine = new QLabel;
    m_errorLine->setWordWrap(true);
    m_errorLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_errorLine->setFont(styleFont(errorFontSize, QFont::DemiBold));
    setTextColor(m_errorLine, Palette::red());
    errorRow->addWidget(m_errorLine, 1);
    m_errorAction = new QPushButton;
    PremiumButtonStyle::apply(m_errorAction, Palette::red(), false, false);
    m_errorAction->setAutoDefault(false);
    m_errorAction->hide();
    connect(m_errorAction, &QPushButton::clicked, this, [this] {
        // The button runs whatever the current error stored; setError replaces this function with
        // every message.
        if (m_errorActionRun) m_errorActionRun();
    });
    errorRow->addWidget(m_errorAction, 0, Qt::AlignTop);
    m_errorBox->hide();
    m_column->addWidget(m_errorBox);

    const DocumentDetail::IssueTexts texts = DocumentDetail::issueTexts(kind(document));
    // The alerts are made once and stay hidden until setPresented. The work itself is in the
    // callback, so asking for an action and doing it remain separate steps.
    m_confirmIssue = premiumAlert(this, texts.title, texts.message, texts.confirmTitle, false,
        QStringLiteral("checkmark.seal.fill"), true, [this] { confirmIssueAction(); });
    // clang-format off
    m_confirmCorrect = premiumAlert(this, L("Corriger cette facture ?"),
        L("Tavolin émet l'avoir qui l'annule (numéro définitif), puis crée une copie en brouillon à corriger et à valider."),
        L("Corriger"), false, QStringLiteral("arrow.uturn.backward.circle.fill"), true, [this] { correct(); });
    m_confirmNewVersion = premiumAlert(this, L("Créer une nouvelle version ?"),
        L("Le devis envoyé reste tel quel, marqué « Remplacé ». La nouvelle version garde son numéro : modifiez-la, puis renvoyez-la au client."),
        L("Nouvelle version"), false, QStringLiteral("square.and.pencil"), true, [this] { newVersion(); });
    // clang-format on
    m_confirmDelete = premiumAlert(this, L("Supprimer ce brouillon ?"), std::nullopt, L("Supprimer"), true,
        QStringLiteral("trash.fill"), true, [this] { deleteDraft(); });

    // Ctrl+Return opens the issue confirmation of a draft, never issues by itself.
    auto* issueKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
    connect(issueKey, &QShortcut::activated, this, [this] {
        // The key counts only while issuing is the header's main action, so it does nothing on a
        // document that can't be issued now.
        if (m_bar.primary && m_bar.primary->action == DetailBar::Action::issue)
            trigger(DetailBar::Action::issue);
    });

    // Only set up here; showEvent starts it and hideEvent stops it.
    m_ticker = new QTimer(this);
    m_ticker->setObjectName(QStringLiteral("detailTicker"));
    m_ticker->setInterval(tickMs);
    connect(m_ticker, &QTimer::timeout, this, &DocumentDetailView::tick);
    // Refreshes are queued, not run inside the signal, because a save may come from an action or
    // an editor of this very view that is still at work.
    connect(&m_context, &StoreContext::saved, this, [this](const QStringList&) { scheduleRefresh(); });
    connect(&m_context, &StoreContext::rolledBack, this, [this](const QStringList&) { scheduleRefresh(); });
    refresh();
}

DocumentDetailView::~DocumentDetailView()
{
    // The editor saves what was typed as it goes; a failure then has no line left to be shown in, and
    // the editor shows it over the window itself.
    if (m_editor) disconnect(m_editor, nullptr, this, nullptr);
    // Nor is there a screen left to refresh after that save.
    disconnect(&m_context, nullptr, this, nullptr);
}

DocumentEditor* DocumentDetailView::editor() const
{
    return m_editor;
}

IssuedContent* DocumentDetailView::issuedContent() const
{
    return m_issued;
}

// Gives the view's own width when it is on screen, else that of a visible parent. With neither it
// returns narrowWidth, which counts as wide because rebuildBody tests for strictly less.
int DocumentDetailView::expectedWidth() const
{
    if (isVisible()) return width();
    // A pane on screen gives its whole width to the screen it is handed.
    if (const QWidget* pane = parentWidget(); pane && pane->isVisible()) return pane->contentsRect().width();
    return narrowWidth;
}

bool DocumentDetailView::isGone() const
{
    // The deletion is read from the document itself, so the object must still exist after it was
    // deleted from the store.
    return m_document.isDeleted();
}

DesktopLauncher& DocumentDetailView::launcher() const
{
    return m_launcher ? *m_launcher : DesktopLauncher::shared();
}

void DocumentDetailView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The header chose its arrangement for its width as it showed, after the column was laid out: its
    // new height reaches the column before the first frame rather than at layout requests after it.
    if (m_header) layOutDown(*m_header);
    m_column->activate();
    m_ticker->start();
    // Catches up at once with what changed while the view was hidden, without waiting for the
    // first interval.
    tick();
}

void DocumentDetailView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A hidden view no longer follows edits or writes share copies, but store signals still
    // refresh it.
    m_ticker->stop();
}

// Merges all requests of one turn of the event loop: three saves in a row lead to one refresh. The
// flag is cleared before the refresh, so a save made during it can queue another.
void DocumentDetailView::scheduleRefresh()
{
    if (m_refreshQueued) return;
    m_refreshQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshQueued = false;
        refresh();
    });
}

// The body comes first: the leaving editor saves what was typed, and the header then reads the
// resulting title and hands its status to the new issued view. A call that arrives while a refresh
// is running is dropped.
void DocumentDetailView::refresh()
{
    if (isGone() || m_refreshing) return;
    m_refreshing = true;
    rebuildBody();
    rebuildHeader();
    m_refreshing = false;
}

// Ends in one of three ways: nothing changed and the header stays, only the menu entries differ
// and the menu is refilled, or a new header replaces the old one. The ticker calls it several
// times a second, so the unchanged case must return early.
void DocumentDetailView::rebuildHeader()
{
    const DocumentKind documentKind = kind(m_document);
    const DocumentStatus shown = displayStatus(m_document, Instant::now());
    const int version = versionNumber(m_document, m_context);
    const QString title = DocumentDetail::titleLine(m_document, version);
    const QString subtitle = DocumentDetail::subtitle(m_document);
    // The bar depends on whether a share copy exists, which is why every change of m_shareFile is
    // followed by a call to this method.
    const DetailBar::Bar bar = DetailBar::compose(
        m_document, version, m_shareFile.has_value(), DocumentDetail::refundable(m_document, m_context));
    const AppLanguage language = printLanguage(m_document);
    if (m_header && bar == m_bar && m_shownStatus == shown && title == m_shownTitle
        && subtitle == m_shownSubtitle && m_shownLanguage == language)
        return;
    // A menu open on screen belongs to the header: it is rebuilt once the menu has closed.
    if (m_header && QApplication::activePopupWidget()) return;
    // Empties the entries of both bars before comparing them, so that a difference in the menu
    // alone can be told from one in the buttons.
    const auto withoutEntries = [](DetailBar::Bar composed) {
        composed.entries.clear();
        return composed;
    };
    if (m_header && m_menu && withoutEntries(bar) == withoutEntries(m_bar) && m_shownStatus == shown
        && title == m_shownTitle && subtitle == m_shownSubtitle && m_shownLanguage == language) {
        // Only the menu says something else (the share copy's entry): the header stays as it is.
        m_bar = bar;
        // fillMenu reads m_bar, so the new bar has to be stored before this call.
        fillMenu();
        return;
    }
    m_bar = bar;
    // Recorded only when the header is really rebuilt. A rebuild put off by an open menu therefore
    // still shows up as a difference at the next tick.
    m_shownStatus = shown;
    if (m_issued) m_issued->setStatus(shown);
    m_shownTitle = title;
    m_shownSubtitle = subtitle;
    m_shownLanguage = language;

    const QColor statusColor = Palette::statusColor(rawValue(shown));
    QList<QWidget*> actions{new StatusPill(label(shown, documentKind), statusColor), new HeaderActionsSpacer};
    // These pointers refer to children of the old header. They are cleared so that a bar without a
    // menu or main action doesn't leave them pointing to widgets about to be deleted.
    m_menu = nullptr;
    m_primary = nullptr;
    if (bar.languageAndPreview) {
        actions << makeLanguageMenu();
        auto* preview = new CircleIconButton(
            QStringLiteral("eye.fill"), Palette::blue(), barButtonSize, DetailBar::previewHelp());
        connect(preview, &QAbstractButton::clicked, this,
            [this] { present(new PreviewSheet(m_document, *m_company, this)); });
        actions << preview;
    }
    if (bar.menu != DetailBar::Menu::none) actions << makeMenuButton();
    if (bar.deleteButton) {
        auto* remove = new CircleIconButton(
            QStringLiteral("trash.fill"), Palette::red(), barButtonSize, DetailBar::deleteHelp());
        connect(remove, &QAbstractButton::clicked, this, [this] { m_confirmDelete->setPresented(true); });
        actions << remove;
    }
    if (bar.primary) {
        // The entry is copied and its action captured by value, because m_bar is replaced by later
        // rebuilds.
        const DetailBar::Entry primary = *bar.primary;
        m_primary = new QPushButton(primary.title);
        m_primary->setToolTip(primary.title);
        m_primary->setIcon(paletteSymbolImage(primary.symbol, Qt::white));
        PremiumButtonStyle::apply(m_primary, color(primary.tint), true, false);
        m_primary->setAutoDefault(false);
        connect(m_primary, &QPushButton::clicked, this, [this, action = primary.action] { trigger(action); });
        actions << m_primary;
    }

    auto* header
        = new PremiumHeader(title, subtitle, DocumentDetail::kindSymbol(documentKind), statusColor, actions);
    // The action used is gone with its header, and so is the one that opened a sheet still up (the
    // window's focus, which the window gives back once the sheet closes): the focus goes to the same
    // control of the new header, else to what follows, rather than nowhere.
    const QWidget* focus = window()->focusWidget();
    // Read before the old header is hidden, since hiding a focused widget moves the focus
    // elsewhere.
    const bool hadFocus = m_header && focus && m_header->isAncestorOf(focus);
    const QString focusName = hadFocus ? controlName(focus) : QString();
    if (m_header) {
        // replaceWidget returns the old layout item, which the caller has to delete. The widget
        // itself goes through deleteLater, as this code may be running from a click on one of its
        // buttons.
        delete m_column->replaceWidget(m_header, header);
        m_header->hide();
        m_header->deleteLater();
    } else {
        m_column->insertWidget(0, header);
    }
    // Shown now rather than at the next turn of the event loop, so that no frame lacks the header.
    header->show();
    m_column->activate();
    m_header = header;
    if (!hadFocus) return;
    // Looks for a control with the same name in the new header. If the main button now has another
    // title, none matches and the focus goes to the next step.
    for (QWidget* stop : tabOrder(window()))
        if (header->isAncestorOf(stop) && controlName(stop) == focusName) {
            stop->setFocus(Qt::OtherFocusReason);
            return;
        }
    focusNextStep();
}

// Identifies a control across two headers, where the widgets themselves differ. The accessible
// name comes first, then a button's text; the main button has only its text.
QString DocumentDetailView::controlName(const QWidget* control)
{
    if (!control->accessibleName().isEmpty()) return control->accessibleName();
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    return button ? button->text() : QString();
}

// Prefers the main action, else takes the first control of the header in tab order. Where the
// header has none, the focus stays where it is.
void DocumentDetailView::focusNextStep()
{
    if (!m_header) return;
    if (m_primary) {
        m_primary->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QList<QWidget*> stops = tabOrder(window());
    for (QWidget* stop : stops)
        if (m_header->isAncestorOf(stop)) {
            stop->setFocus(Qt::OtherFocusReason);
            return;
        }
}

QWidget* DocumentDetailView::makeLanguageMenu()
{
    const AppLanguage current = printLanguage(m_document);
    auto* badge = new LanguageBadge(current);
    badge->setToolTip(DetailBar::languageHelp());
    badge->setAccessibleName(DetailBar::languageAccessibleName(current));
    auto* menu = new QMenu(badge);
    // The language is captured by value for each entry, and the menu belongs to the badge, so both
    // go away with the header.
    for (AppLanguage language : AppLanguage::allCases())
        menu->addAction(language.flagLabel(), this, [this, language] { setLanguage(language); });
    badge->setMenu(menu);
    return badge;
}

QToolButton* DocumentDetailView::makeMenuButton()
{
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolTip(DetailBar::menuHelp());
    button->setAccessibleName(DetailBar::menuHelp());
    button->setIcon(paletteSymbolImage(QStringLiteral("ellipsis.circle.fill"), Palette::indigo()));
    button->setIconSize(QSize(menuSymbolSize + 4, menuSymbolSize + 4));
    button->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; padding: 2px; }"
                       "QToolButton::menu-indicator { image: none; width: 0; }"));
    // The button owns the menu, and the button goes with its header; m_menu is valid only until
    // the next rebuild.
    m_menu = new QMenu(button);
    fillMenu();
    button->setMenu(m_menu);
    return button;
}

void DocumentDetailView::fillMenu()
{
    // Clearing also deletes the former actions the menu owns, so no pointer to an entry may be
    // kept across a refill.
    m_menu->clear();
    for (const DetailBar::Entry& entry : m_bar.entries) {
        if (entry.isDivider()) {
            m_menu->addSeparator();
            continue;
        }
        QAction* action = MenuItem{
            entry.title, entry.symbol, color(entry.tint), [this, which = entry.action] {
                trigger(which);
            }}.makeAction(m_menu);
        // Stores the action's number with the entry, so it can be recognised without relying on
        // its translated title.
        action->setData(int(entry.action));
        m_menu->addAction(action);
    }
}

// Replaces the body only when the document becomes editable or locked, or gains or loses its
// number. A draft going from {true, false} to {false, true}, for instance, swaps the editor for
// the issued view. Any other change keeps the body, and with it the editor the user is typing in.
void DocumentDetailView::rebuildBody()
{
    const std::pair<bool, bool> key{isEditable(m_document), m_document.number().has_value()};
    if (m_bodyKey == key) return;
    m_bodyKey = key;
    if (m_body) {
        // Cut off before the hide below, which makes the editor save; a failure of that save is
        // then no longer sent to this view's error line.
        if (m_editor) disconnect(m_editor, nullptr, this, nullptr);
        m_column->removeWidget(m_body);
        m_body->hide(); // the editor saves what was typed as it leaves
        // Deleted later and not at once, as the rebuild may have been started from within the
        // body.
        m_body->deleteLater();
    }
    if (key.first) {
        auto* editor = new DocumentEditor(&m_document, &m_context, [this] { requestMail(false); });
        connect(editor, &DocumentEditor::saveFailed, this, [this](const QString& text) { setError(text); });
        m_editor = editor;
        m_issued = nullptr;
        m_bodyContent = editor;
    }
    // Built for the width the screen is about to have: moving the issued view into the narrow layout's
    // scroll view at the first resize would lay every widget of it out and polish it a second time.
    const bool narrow = expectedWidth() < narrowWidth;
    if (!key.first) {
        m_editor = nullptr;
        m_issued = new IssuedContent(
            m_document, *m_company, displayStatus(m_document, Instant::now()), m_context, narrow);
        m_bodyContent = m_issued;
    }
    // The frame and the issued view start from the same narrow value, and the connection below
    // keeps them alike when the width changes.
    m_body = new NarrowBelow(narrowWidth, m_bodyContent, narrow);
    if (m_issued) {
        connect(m_body, &NarrowBelow::narrowChanged, m_issued, &IssuedContent::setNarrow);
        // Resumes the share copy, which followShareFile holds back while the preview is rendering.
        // A hidden view is left out, just as it is by the ticker.
        connect(m_issued, &IssuedContent::rendered, this, [this] {
            if (isVisible() && !isGone()) followShareFile(); // the copy waited for this drawing
        });
    }
    m_column->addWidget(m_body, 1);
    m_body->show();
    m_column->activate();
}

// Sets the message and its button together. Without a message the whole box is hidden, and without
// an action the stored function is emptied, so the button of an earlier error can't linger.
void DocumentDetailView::setError(const std::optional<QString>& message, std::optional<ErrorAction> action)
{
    m_errorMessage = message;
    m_errorLine->setText(message.value_or(QString()));
    m_errorBox->setVisible(message.has_value());
    m_errorActionRun = action ? action->run : std::function<void()>();
    m_errorAction->setText(action ? action->title : QString());
    m_errorAction->setVisible(message && action);
}

// Turns a result into the error line and says whether it succeeded. Success also clears an earlier
// message, and callers dereference the result only when this returns true.
template <typename T> bool DocumentDetailView::report(const WorkflowResult<T>& result)
{
    if (result) {
        setError(std::nullopt);
        return true;
    }
    const WorkflowError& error = result.error();
    // A profile to complete: the message leads to the first field it names.
    std::optional<ErrorAction> action;
    if (error.kind == WorkflowError::companyIncomplete && !error.missingFields.isEmpty() && m_navigation) {
        // Copied out of the error, which belongs to the result and may be gone when the button is
        // pressed.
        const CompanyField field = error.missingFields.first();
        action = ErrorAction{L("Compléter le profil"), [this, field] {
                                 if (m_navigation) m_navigation->openCompanyField(field);
                             }};
    }
    setError(error.message(), std::move(action));
    return false;
}

// Switches to the invoices first when the document belongs there, then selects it. The signal goes
// out in either case, so a view without navigation can still be followed by its owner.
void DocumentDetailView::select(const DocumentDetail::Selection& selection)
{
    if (m_navigation) {
        if (selection.inInvoices) m_navigation->setSection(AppSection::invoices);
        m_navigation->setSelectedDocumentID(selection.document);
    }
    Q_EMIT selectionRequested(selection.document);
}

// The common way in for the main button, the menu entries and the shortcut. Issuing, correcting
// and making a new version only open their confirmation here; the alert's callback does the work.
void DocumentDetailView::trigger(DetailBar::Action action)
{
    using DetailBar::Action;
    switch (action) {
    case Action::divider:
        return;
    case Action::sendMail:
        return requestMail(false);
    case Action::sendReminder:
        return requestMail(true);
    case Action::showInFolder:
        return showShareFolder();
    case Action::exportPDF:
        return savePDF();
    case Action::exportFacturX:
        return exportFacturX();
    case Action::duplicate:
        return duplicate();
    case Action::newVersion:
        return m_confirmNewVersion->setPresented(true);
    case Action::currentVersion:
        return showCurrentVersion();
    case Action::previousVersion:
        return showPreviousVersion();
    case Action::sign:
        return present(new SignatureSheet(
            m_document, [this](const QByteArray& png, const QString& signer) { sign(png, signer); }, this));
    case Action::markSent:
        return markQuote(DocumentStatus::sent);
    case Action::markAccepted:
        return markQuote(DocumentStatus::accepted);
    case Action::markRefused:
        return markQuote(DocumentStatus::refused);
    case Action::deposit:
        return present(new DepositSheet([this](int shareBP) { createDeposit(shareBP); }, this));
    case Action::recurring:
        return present(new RecurringSheet(
            m_document, [this](int months, Instant first) { createRecurring(months, first); }, this));
    case Action::recordPayment:
        return present(new PaymentSheet(m_document, m_context, this));
    case Action::recordRefund:
        return present(new PaymentSheet(m_document, m_context, this, PaymentEntry::Kind::refund));
    case Action::correct:
        return m_confirmCorrect->setPresented(true);
    case Action::creditNote:
        return createCreditNote();
    case Action::issue:
        return m_confirmIssue->setPresented(true);
    case Action::convert:
        return convertToInvoice();
    }
}

void DocumentDetailView::requestDeletion()
{
    // Follows the same rule as the header: when the bar shows no delete button, the request does
    // nothing.
    if (m_bar.deleteButton) m_confirmDelete->setPresented(true);
}

void DocumentDetailView::present(QDialog* sheet)
{
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // Returns at once while the sheet stays open, so sheets must be on the heap and delete
    // themselves on closing. Their outcome comes back through callbacks or signals.
    sheet->open();
}

void DocumentDetailView::confirmIssueAction()
{
    // The refresh runs after a failure too; if nothing changed it leaves the body and header as
    // they are, with the message in the error line.
    report(DocumentDetail::issue(m_document, Instant::now(), m_context));
    refresh();
    // Once the confirmation is gone, which gives the focus back to the issuing button it came from.
    QTimer::singleShot(0, this, &DocumentDetailView::focusNextStep);
}

// Selects the document that the operation returns, so the user lands on it; after a failure this
// document stays selected with the message.
void DocumentDetailView::correct()
{
    const auto result = DocumentDetail::correct(m_document, Instant::now(), m_context);
    if (report(result)) select(*result);
}

void DocumentDetailView::newVersion()
{
    const auto result = DocumentDetail::newVersion(m_document, Instant::now(), m_context);
    if (report(result)) select(*result);
}

void DocumentDetailView::deleteDraft()
{
    // The pane empties only once the draft is gone: a refusal or a failed save stays in view with
    // its message, the document with it.
    if (!report(DocumentDetail::deleteDraft(m_document, m_context))) return;
    // The document is gone, so there is nothing left to follow. Then both the navigation and the
    // signal announce an empty selection.
    m_ticker->stop();
    if (m_navigation) m_navigation->setSelectedDocumentID(std::nullopt);
    Q_EMIT selectionRequested(std::nullopt);
}

void DocumentDetailView::convertToInvoice()
{
    const auto result = DocumentDetail::convertToInvoice(m_document, m_context);
    if (report(result)) select(*result);
}

void DocumentDetailView::createCreditNote()
{
    const auto result = DocumentDetail::createCreditNote(m_document, m_context);
    if (report(result)) select(*result);
}

// Opens the mail sheet and sends nothing itself. The sheet's send signal only notes the choice in
// m_pendingMail; once the sheet has finished, sendPendingMail picks it up. A cancelled sheet
// finishes with nothing noted, and nothing is sent.
void DocumentDetailView::requestMail(bool isReminder)
{
    auto* sheet = new SendMailSheet(
        m_document, *m_company, isReminder,
        [this](AppLanguage language) { return DocumentPDF::fileName(m_document, language); }, this);
    connect(sheet, &SendMailSheet::send, this, [this, isReminder](AppLanguage language) {
        m_pendingMail = PendingMail{isReminder, language};
    });
    // The mail program opens only once the sheet is gone, never over it.
    connect(sheet, &QDialog::finished, this,
        [this] { QTimer::singleShot(0, this, &DocumentDetailView::sendPendingMail); });
    present(sheet);
}

void DocumentDetailView::sendPendingMail()
{
    if (!m_pendingMail) return;
    const PendingMail mail = *m_pendingMail;
    // Emptied before sending, so one confirmation can't lead to a second mail.
    m_pendingMail.reset();
    sendMail(mail.isReminder, mail.language);
}

void DocumentDetailView::sendMail(bool isReminder, AppLanguage language)
{
    const DocumentDetail::MailRoad road{launcher(), m_transferBase};
    const DocumentDetail::MailOutcome outcome = DocumentDetail::sendMail(
        m_document, *m_company, isReminder, language, Instant::now(), m_context, road);
    // When the outcome allows it, the message gets a button that saves the PDF. The language is
    // captured, but the file is made only on the click, from the document as it is then.
    if (outcome.offersSaving) {
        // The PDF the mail was to carry, in its language, to be sent another way.
        setError(outcome.message,
            ErrorAction{L("Enregistrer le PDF…"), [this, language] {
                            exportFile(DocumentDetail::pdfExport(m_document, *m_company, language));
                        }});
    } else {
        setError(outcome.message);
    }
    refresh();
}

void DocumentDetailView::sign(const QByteArray& png, const QString& signer)
{
    // The result only fills or clears the error line; the refresh follows either way and shows the
    // state the document really has.
    report(DocumentDetail::sign(m_document, png, signer, Instant::now(), m_context));
    refresh();
}

void DocumentDetailView::createDeposit(int shareBP)
{
    // The share arrives from the deposit sheet's callback while that sheet is still open. If it
    // succeeds, the new document is selected.
    const auto result = DocumentDetail::createDeposit(m_document, shareBP, m_context);
    if (report(result)) select(*result);
}

void DocumentDetailView::createRecurring(int months, const Instant& first)
{
    // The invoice stays on screen; a template that could not be stored says why.
    report(RecurringTemplates::makeTemplate(m_document, months, first, m_context));
}

void DocumentDetailView::markQuote(DocumentStatus status)
{
    report(DocumentDetail::markQuote(m_document, status, Instant::now(), m_context));
    refresh();
}

void DocumentDetailView::setLanguage(AppLanguage language)
{
    // Changes the document without saving it here. The refresh then sees another print language
    // and rebuilds the header with the matching flag.
    setPrintLanguage(m_document, language);
    refresh();
}

// Common end of the PDF exports: an error becomes the message, while a file clears any earlier
// message and goes on to the export centre under its own name.
void DocumentDetailView::exportFile(const std::expected<DocumentDetail::ExportFile, QString>& file)
{
    if (!file) {
        setError(file.error());
        return;
    }
    setError(std::nullopt);
    ExportCenter::exportData(file->data, file->fileName, QStringLiteral("pdf"));
}

void DocumentDetailView::savePDF()
{
    exportFile(DocumentDetail::pdfExport(m_document, *m_company));
}

void DocumentDetailView::exportFacturX()
{
    // A Factur-X file is a PDF with the invoice data embedded, so it leaves by the same road and
    // with the same extension.
    exportFile(DocumentDetail::facturXExport(m_document, *m_company));
}

void DocumentDetailView::duplicate()
{
    const auto result = DocumentDetail::duplicate(m_document, m_context);
    if (report(result)) select(*result);
}

void DocumentDetailView::showCurrentVersion()
{
    select(DocumentDetail::currentVersion(m_document, m_context));
}

void DocumentDetailView::showPreviousVersion()
{
    // Without an earlier version nothing is selected and no error is shown.
    if (const auto previous = DocumentDetail::previousVersion(m_document, m_context)) select(*previous);
}

void DocumentDetailView::showShareFolder()
{
    if (!m_shareFile) return;
    // The answer can arrive after the view has been destroyed; the guarded pointer is then null
    // and the answer is ignored.
    QPointer<DocumentDetailView> self(this);
    launcher().openLater(QUrl::fromLocalFile(QFileInfo(*m_shareFile).absolutePath()), [self](bool opened) {
        if (!opened && self)
            self->setError(
                L("Le dossier n'a pas pu être ouvert : aucun gestionnaire de fichiers n'a répondu."));
    });
}

void DocumentDetailView::refreshShareFile()
{
    refreshShareFile(DocumentDetail::shareModel(m_document, *m_company));
}

// Writes the copy at once on the calling thread and waits for it. Without a model the request
// number returns to 0, so a worker still busy with an earlier request finds a different number and
// its result is dropped.
void DocumentDetailView::refreshShareFile(const std::optional<PrintModel>& model)
{
    if (isGone()) return;
    m_waitingModel.reset();
    // Noted even if the write fails, so the ticker doesn't start the same copy again.
    m_writtenModel = model;
    if (!model) {
        m_shareRequest = 0;
        m_shareFile.reset();
    } else {
        const DocumentDetail::ShareRequest request
            = DocumentDetail::shareRequest(m_document, *model, m_transferBase);
        m_shareRequest = request.order;
        m_shareFile = DocumentDetail::writeShareFile(request);
    }
    // Equal numbers mean that no write is under way, which is what writesShareFile tests.
    m_shareWritten = m_shareRequest;
    rebuildHeader();
}

bool DocumentDetailView::writesShareFile() const
{
    // Stays true from the moment a copy is requested until the result of that latest request has
    // arrived.
    return m_shareWritten != m_shareRequest;
}

void DocumentDetailView::writeShareFileLater(const PrintModel& model)
{
    if (isGone()) return;
    m_waitingModel.reset();
    // A write that fails is tried again only once the document prints differently.
    m_writtenModel = model;
    // The request is put together here, before the worker starts, so the worker gets its own data
    // and doesn't touch the document.
    DocumentDetail::ShareRequest request = DocumentDetail::shareRequest(m_document, model, m_transferBase);
    m_shareRequest = request.order;
    // With requests 4 and 5 both running, the result of 4 finds m_shareRequest at 5 and is
    // dropped; only the result of 5 sets the file and refreshes the header.
    runOffThread(
        this, [request = std::move(request)] { return DocumentDetail::writeShareFile(request); },
        [this, order = m_shareRequest](const std::optional<QString>& file) {
            // A newer copy was asked for meanwhile: this one no longer says where the document is.
            if (order != m_shareRequest || isGone()) return;
            m_shareWritten = order;
            // Empty when the write failed, in which case the header is composed as if there were
            // no copy.
            m_shareFile = file;
            rebuildHeader();
        });
}

// Runs at each interval: brings the header up to date, announces edits and moves the share copy
// forward. Once the document is deleted it stops its own timer.
void DocumentDetailView::tick()
{
    if (isGone()) {
        m_ticker->stop();
        return;
    }
    rebuildHeader(); // the editor changes the title, client and total as the user types
    if (const quint64 revision = m_document.revision(); revision != m_seenRevision) {
        // The first tick only learns the revision. If it sees 7, no signal is sent; when a later
        // tick sees 8, documentEdited is.
        const bool seenBefore = m_seenRevision.has_value();
        m_seenRevision = revision;
        if (seenBefore) Q_EMIT documentEdited();
    }
    followShareFile();
}

// Decides whether a share copy is due. A locked document gets one as soon as its preview is drawn,
// an editable one only after its printed content has been still for a while.
void DocumentDetailView::followShareFile()
{
    const std::optional<PrintModel> model = DocumentDetail::shareModel(m_document, *m_company);
    if (!model) {
        // Clears the file and the request number once; later ticks find both empty and have
        // nothing to do.
        if (m_shareFile || m_shareRequest) refreshShareFile(model);
        return;
    }
    // The last copy requested already has this content, whether its write succeeded, failed or is
    // still under way.
    if (model == m_writtenModel) return;
    // The copy is written by a worker; the header offers it once it is there.
    if (!isEditable(m_document)) {
        // The preview draws the same PDF on a worker: the copy waits for it (`rendered` comes back
        // here) and takes it from the render cache, rather than draw it a second time.
        if (m_issued && m_issued->isRendering()) return;
        return writeShareFileLater(*model);
    }
    // Every change seen restarts the wait. A change noted at 0 ms and another at 400 ms put the
    // copy off until at least 1000 ms.
    if (model != m_waitingModel) {
        m_waitingModel = model;
        m_waitingSince.start();
        return;
    }
    if (m_waitingSince.elapsed() >= shareWaitMs) writeShareFileLater(*model);
}

} // namespace tavolin
