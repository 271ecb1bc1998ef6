/*
 * Builds the screen for a store that failed to open and carries the user from there to a restart.
 * The constructor picks the buttons from the failure: taking the good copy, restoring a backup, or
 * neither; the report's panel is added only when there is a report. Taking the copy happens here,
 * while a restored backup is announced from outside through showRestored(). Both end in
 * offerRelaunch(), which sets m_replaced and leaves a single button that calls m_relaunch. By
 * default that notes the program's path and arguments, quits, and starts the program again as the
 * application object goes away.
 */
#include "App/DamagedStoreScreen.h"

#include "App/LaunchOptions.h"
#include "Data/views/BackupSheets.h"
#include "Foundation/Localization.h"
#include "Shell/ExportCenter.h"
#include "Store/StoreCopies.h"
#include "Store/StoreFiles.h"
#include "UI/ButtonStyles.h"
#include "UI/Fonts.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavolin {

namespace {

constexpr int actionSpacing = 18;
constexpr int adviceWidth = 460;
constexpr int reportWidth = 560;
constexpr int reportHeight = 170;

// The program again, started once this run has ended (the window closed, the store and the socket of
// the single instance let go): started sooner, it would hand itself over to this run and stop, or
// open the store while this run still holds it.
QString& relaunchProgramPath()
{
    static QString path;
    return path;
}

QStringList& relaunchArguments()
{
    static QStringList arguments;
    return arguments;
}

void relaunchProgram()
{
    // Once, however often it is asked before the run ends.
    if (relaunchProgramPath().isEmpty()) {
        // Read now, while the application object still exists; the routine runs during its
        // destruction. A filled path also marks the routine as registered, so a second call only
        // asks to quit again.
        relaunchProgramPath() = QCoreApplication::applicationFilePath();
        // The program's own name is dropped, as startDetached() receives it separately. Shop
        // answers and wiped, empty arguments are left out too, so "-demo" followed by a shop's
        // address restarts with "-demo" alone.
        relaunchArguments() = LaunchOptions::withoutSecrets(QCoreApplication::arguments().mid(1));
        qAddPostRoutine([] { QProcess::startDetached(relaunchProgramPath(), relaunchArguments()); });
    }
    QApplication::quit();
}

QLabel* adviceText(const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("loadErrorAdvice"));
    label->setFont(styleFont(13));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setTextColor(label, Palette::primary());
    return label;
}

} // namespace

DamagedStoreScreen::DamagedStoreScreen(
    StoreOpenFailure failure, std::function<void()> relaunch, QWidget* parent)
    : QWidget(parent)
    , m_failure(std::move(failure))
    , m_relaunch(relaunch ? std::move(relaunch) : std::function<void()>(relaunchProgram))
{
    setObjectName(QStringLiteral("loadError"));
    // A copy is offered only if the file may be replaced at all; a good copy by itself is not
    // enough.
    const bool hasCopy = m_failure.canBeReplaced() && !m_failure.goodCopy.isEmpty();
    // A small window scrolls rather than cut the report off.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    // The view follows the width of the scroll area, which produces the resize events that
    // eventFilter() uses to fit the texts.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    layout->addWidget(scroll);
    auto* view = m_view = new EmptyStateView(L("Impossible d'ouvrir les données"), m_failure.message(),
        QStringLiteral("exclamationmark.triangle.fill"), Palette::red());
    scroll->setWidget(view);
    showBackgroundThrough(scroll);
    view->titleLabel()->setObjectName(QStringLiteral("loadErrorTitle"));
    m_message = view->messageLabel();
    m_message->setObjectName(QStringLiteral("loadErrorMessage"));
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Under the explanation, above the view's lower stretch: what to do, the buttons, the details.
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    m_advice = adviceText(m_failure.advice());
    column->addSpacing(10);
    column->addWidget(m_advice, 0, Qt::AlignHCenter);
    column->addSpacing(actionSpacing);
    m_buttons = new QHBoxLayout;
    m_buttons->setSpacing(12);
    // Two stretches keep the row centred. addButton() inserts before the last one, so the buttons
    // sit between them in the order they were added.
    m_buttons->addStretch(1);
    m_buttons->addStretch(1);
    column->addLayout(m_buttons);
    if (hasCopy)
        m_action = addButton(
            QStringLiteral("takeGoodCopy"), L("Reprendre la copie du %1").arg(m_failure.goodCopyDay()), true);
    if (m_failure.canBeReplaced()) {
        // One button stands out: the copy when there is one, otherwise the restoration.
        m_restore = addButton(QStringLiteral("restoreBackup"), L("Restaurer une sauvegarde…"), !hasCopy);
        // This only asks for the file chooser; the screen itself changes when showRestored() is
        // called.
        connect(m_restore, &QPushButton::clicked, this, [] { BackupCenter::shared().setChoosingFile(true); });
    }
    if (m_action) {
        // The same button serves twice. The state is looked at on each click, so once a copy or a
        // backup is in place it relaunches and can no longer put the copy over it.
        connect(m_action, &QPushButton::clicked, this, [this] {
            if (m_replaced)
                m_relaunch();
            else
                takeCopy();
        });
    }
    if (!m_failure.report().isEmpty()) addDetails(column);
    // The view's layout must be a box layout whose last item is the lower stretch: inserting at
    // count() - 1 puts the column just above it. This also gives the column's widgets their
    // parent.
    auto* outer = qobject_cast<QBoxLayout*>(view->layout());
    outer->insertLayout(outer->count() - 1, column);
    // Installed last, once the advice exists, since the filter uses it at every resize of the
    // view.
    view->installEventFilter(this);
}

bool DamagedStoreScreen::eventFilter(QObject* watched, QEvent* event)
{
    // A wrapped label in a centred column takes the width it is given and the height that width needs,
    // as the view's own message does.
    if (watched == m_view && event->type() == QEvent::Resize) {
        const QMargins margins = m_view->layout()->contentsMargins();
        // With 20 pixels of margin on each side, a view 400 wide gives 360 to the advice and to
        // the report; one 800 wide leaves 760, so they stop at 460 and 560. The lower bound of 1
        // covers a view narrower than its margins.
        const int width = qMax(1, qMin(adviceWidth, m_view->width() - margins.left() - margins.right()));
        m_advice->setFixedWidth(width);
        // heightForWidth() answers -1 when the height does not depend on the width, hence the
        // floor at 0.
        m_advice->setMinimumHeight(qMax(0, m_advice->heightForWidth(width)));
        if (m_detailsPanel)
            m_detailsPanel->setFixedWidth(
                qMax(1, qMin(reportWidth, m_view->width() - margins.left() - margins.right())));
    }
    // The resize is only observed: it goes on to the view as usual.
    return QWidget::eventFilter(watched, event);
}

// Needs m_buttons with its closing stretch already in place. The button is created without a
// parent and gets one from the layout, either when the column joins the view or at once if it has.
QPushButton* DamagedStoreScreen::addButton(const QString& name, const QString& text, bool prominent)
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    PremiumButtonStyle::apply(button, Palette::indigo(), prominent);
    m_buttons->insertWidget(m_buttons->count() - 1, button);
    return button;
}

// Runs only for a report that is not empty; otherwise m_details, m_detailsPanel and m_report stay
// null, which eventFilter() checks for the panel.
void DamagedStoreScreen::addDetails(QBoxLayout* column)
{
    column->addSpacing(actionSpacing);
    m_details = new QToolButton;
    m_details->setObjectName(QStringLiteral("loadErrorDetails"));
    m_details->setText(L("Détails"));
    m_details->setAutoRaise(true);
    m_details->setArrowType(Qt::RightArrow);
    m_details->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_details->setFont(styleFont(12));
    setTextColor(m_details, Palette::secondary());
    column->addWidget(m_details, 0, Qt::AlignHCenter);

    m_detailsPanel = new QWidget;
    auto* panel = new QVBoxLayout(m_detailsPanel);
    panel->setContentsMargins(0, 6, 0, 0);
    panel->setSpacing(8);
    auto* explanation = new QLabel(L("Le rapport de la base de données, en anglais, tel qu'elle l'a fait : "
                                     "joignez-le à votre message si vous écrivez au support."));
    explanation->setWordWrap(true);
    explanation->setFont(styleFont(11.5));
    setTextColor(explanation, Palette::secondary());
    panel->addWidget(explanation);
    m_report = new QPlainTextEdit(m_failure.report());
    m_report->setObjectName(QStringLiteral("loadErrorReport"));
    m_report->setReadOnly(true);
    m_report->setFixedHeight(reportHeight);
    QFont mono = styleFont(11);
    mono.setFamilies(
        {QStringLiteral("Noto Sans Mono"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
    m_report->setFont(mono);
    panel->addWidget(m_report);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(10);
    auto* copy = new QPushButton(L("Copier le rapport"));
    copy->setObjectName(QStringLiteral("copyReport"));
    PremiumButtonStyle::apply(copy, Palette::indigo(), false);
    // The text is composed at the click, and the new label is the only sign that the copy was
    // made; it stays until the screen goes.
    connect(copy, &QPushButton::clicked, this, [this, copy] {
        QGuiApplication::clipboard()->setText(fullReport());
        copy->setText(L("Rapport copié"));
    });
    auto* save = new QPushButton(L("Enregistrer le rapport…"));
    save->setObjectName(QStringLiteral("saveReport"));
    PremiumButtonStyle::apply(save, Palette::indigo(), false);
    connect(save, &QPushButton::clicked, this, [this] {
        ExportCenter::exportData(fullReport().toUtf8(), L("Rapport Tavolin"), QStringLiteral("txt"), true);
    });
    actions->addStretch(1);
    actions->addWidget(copy);
    actions->addWidget(save);
    actions->addStretch(1);
    panel->addLayout(actions);
    // Hidden explicitly before it joins the view, so that showing the screen does not unfold it.
    m_detailsPanel->hide();
    column->addWidget(m_detailsPanel, 0, Qt::AlignHCenter);
    // Folded and unfolded by the same click; the arrow tells which.
    connect(m_details, &QToolButton::clicked, this, [this] {
        // isHidden() tells whether the panel itself was hidden, whereas isVisible() would also
        // depend on the windows around it.
        const bool open = m_detailsPanel->isHidden();
        m_details->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        m_detailsPanel->setVisible(open);
    });
}

// Takes the message from m_failure rather than from the label, whose text changes after a
// replacement, so the report still describes the original failure. An empty line separates it from
// the database's own text.
QString DamagedStoreScreen::fullReport() const
{
    QStringList lines{QStringLiteral("Tavolin %1").arg(QCoreApplication::applicationVersion()),
        L("Impossible d'ouvrir les données"), m_failure.message(), QString(), m_failure.report()};
    return lines.join(u'\n') + u'\n';
}

void DamagedStoreScreen::takeCopy()
{
    // When the failure was found with the store already open, the copy is only prepared and takes
    // its place at the next start; otherwise the exchange is made now.
    const auto when
        = m_failure.foundWhileOpen ? StoreCopies::Replacing::atNextStart : StoreCopies::Replacing::now;
    const auto replaced = StoreCopies::replaceWithCopy(
        m_failure.goodCopy, m_failure.storePath, QDateTime::currentDateTimeUtc(), when);
    // m_replaced stays false, so the button keeps its label and another click tries again.
    if (!replaced) {
        m_view->setMessage(L("La copie n'a pas pu être reprise (%1) ; rien n'a été modifié.")
                               .arg(message(replaced.error())));
        return;
    }
    // Success without a path means the exchange is still to come, so there is no kept file to name
    // yet.
    if (replaced->isEmpty()) {
        offerRelaunch(L("La copie est prête. Relancez Tavolin : elle prendra la place du fichier des "
                        "données, qui sera gardé à côté sous un autre nom."));
        return;
    }
    const QFileInfo kept(*replaced);
    // Both values go in through one arg() call: a "%2" inside the folder's name is then left as it
    // is, where chained calls would replace it.
    offerRelaunch(L("La copie a été reprise. Le fichier qui ne s'ouvrait pas est gardé dans le dossier %1 "
                    "sous le nom « %2 ». Relancez Tavolin pour ouvrir vos données.")
                      .arg(QDir::toNativeSeparators(kept.absolutePath()), kept.fileName()));
}

// May arrive whether or not the screen offered a copy; offerRelaunch() handles both, turning the
// existing button into the relaunch or adding one.
void DamagedStoreScreen::showRestored(const QString& keptAs)
{
    if (keptAs.isEmpty()) {
        offerRelaunch(L("La sauvegarde est prête. Relancez Tavolin : elle prendra la place du fichier des "
                        "données, qui sera gardé à côté sous un autre nom."));
        return;
    }
    const QFileInfo kept(keptAs);
    offerRelaunch(L("La sauvegarde a été restaurée. Le fichier qui ne s'ouvrait pas est gardé dans le "
                    "dossier %1 sous le nom « %2 ». Relancez Tavolin pour ouvrir vos données.")
                      .arg(QDir::toNativeSeparators(kept.absolutePath()), kept.fileName()));
}

void DamagedStoreScreen::offerRelaunch(const QString& text)
{
    // Set before anything else changes, as the click handler made in the constructor relies on it
    // to choose between taking the copy and relaunching.
    m_replaced = true;
    // Nothing is wrong any more: the heading says what comes next rather than the failure.
    m_view->titleLabel()->setText(L("Prêt à rouvrir vos données"));
    m_view->setMessage(text);
    m_advice->hide();
    if (m_restore) m_restore->hide();
    // Without a good copy the constructor made no button, nor its handler. The new one can only
    // relaunch, and it carries the same object name so that it is found the same way. A second
    // call finds it in place and connects nothing twice.
    if (!m_action) {
        m_action = addButton(QStringLiteral("takeGoodCopy"), QString(), true);
        connect(m_action, &QPushButton::clicked, this, [this] { m_relaunch(); });
    }
    m_action->setText(L("Relancer Tavolin"));
}

} // namespace tavolin
