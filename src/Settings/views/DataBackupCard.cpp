/*
 * Builds a card of buttons from a table, then finds each button again by its object name to
 * connect it, so the names in the table and in the connections must agree. The immediate copy runs
 * from the click and puts its outcome in the status line, which the full export can also write to.
 * Saving to a file and restoring just set a state on the shared BackupCenter, while the encrypted
 * exports are opened over the card's window. The folders are worked out from the store's path at
 * each call, so there is no second record of them to keep in step.
 */
#include "Settings/views/DataBackupCard.h"

#include "Data/views/BackupSheets.h"
#include "Data/views/ExportSheets.h"
#include "Foundation/Localization.h"
#include "Settings/ManualBackup.h"
#include "Store/StoreContext.h"
#include "Store/StoreFiles.h"
#include "UI/ButtonStyles.h"
#include "UI/DesktopOpening.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavolin {

namespace {

constexpr qreal buttonSpacing = 10;

// One button of the table. The title is a QString because L() gives it at run time; the name and
// symbol are string literals, which stay valid for the views made from them.
struct Action {
    const char* name;
    QString title;
    const char* symbol;
    QColor color;
    // When true the icon is white, to stand out on the filled button; otherwise it takes the
    // action's own colour.
    bool prominent;
};

} // namespace

DataBackupCard::DataBackupCard(StoreContext& context, QWidget* parent)
    : SettingsCard(L("Sauvegarde et export"), QStringLiteral("externaldrive.fill.badge.checkmark"),
        Palette::indigo(), parent)
    , m_context(context)
{
    const QList<QList<Action>> rowsOfButtons = {
        {{"backupNow", L("Sauvegarder maintenant"), "externaldrive.fill", Palette::indigo(), true},
            {"exportAll", L("Exporter tout…"), "square.and.arrow.up.fill", Palette::green(), true},
            {"showData", L("Afficher les données"), "folder.fill", Palette::blue(), true}},
        {{"saveBackup", L("Sauvegarder dans un fichier…"), "externaldrive.fill.badge.checkmark",
             Palette::indigo(), true},
            {"restoreBackup", L("Restaurer une sauvegarde…"), "arrow.counterclockwise.circle.fill",
                Palette::orange(), false}},
        {{"exportEncrypted", L("Exporter chiffré…"), "lock.doc.fill", Palette::violet(), true},
            {"openEncrypted", L("Ouvrir un export chiffré…"), "lock.open.fill", Palette::teal(), false}},
    };
    for (const QList<Action>& actions : rowsOfButtons) {
        auto* row = new AdaptiveStack(buttonSpacing, Qt::AlignVCenter);
        for (const Action& action : actions) {
            auto* button = new QPushButton(action.title);
            button->setObjectName(QLatin1StringView(action.name));
            button->setIcon(paletteSymbolImage(
                QLatin1StringView(action.symbol), action.prominent ? QColor(Qt::white) : action.color));
            button->setAutoDefault(false);
            PremiumButtonStyle::apply(button, action.color, action.prominent, false);
            button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            row->addWidget(button);
        }
        rows()->addWidget(row, 0, Qt::AlignLeft);
    }
    // Starts empty and hidden, so it takes no room until setStatus() has something to say.
    m_status = makeWrappedLabel(QString(), 12, QFont::Normal, Palette::secondary());
    m_status->setObjectName(QStringLiteral("backupStatus"));
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->hide();
    rows()->addWidget(m_status);

    connect(button(QStringLiteral("backupNow")), &QPushButton::clicked, this, &DataBackupCard::backupNow);
    connect(
        button(QStringLiteral("exportAll")), &QPushButton::clicked, this, &DataBackupCard::exportEverything);
    connect(button(QStringLiteral("showData")), &QPushButton::clicked, this, &DataBackupCard::showDataFolder);
    // The window's backup presenter shows the sheets these ask for.
    connect(button(QStringLiteral("saveBackup")), &QPushButton::clicked, this,
        [] { BackupCenter::shared().setShowingSave(true); });
    connect(button(QStringLiteral("restoreBackup")), &QPushButton::clicked, this,
        [] { BackupCenter::shared().setChoosingFile(true); });
    // window() is asked at the click: while the card is being constructed it may not yet be in its
    // final window.
    connect(button(QStringLiteral("exportEncrypted")), &QPushButton::clicked, this,
        [this] { DataExportActions::presentEncryptedExport(window(), m_context); });
    connect(button(QStringLiteral("openEncrypted")), &QPushButton::clicked, this,
        [this] { DataExportActions::chooseEncryptedExport(window()); });
}

// Gives null for an unknown name. Connecting such a result makes Qt print a warning and leaves the
// button doing nothing, so rename a button in the table and in its connection together.
QPushButton* DataBackupCard::button(const QString& name) const
{
    return findChild<QPushButton*>(name);
}

QString DataBackupCard::dataFolder() const
{
    // Drops the file name and makes the path absolute: a store at /home/a/data/x.db gives
    // /home/a/data.
    return QFileInfo(m_context.path()).absolutePath();
}

QString DataBackupCard::copiesFolder() const
{
    // Just composes the path, for example /home/a/data/Sauvegardes; it neither creates the folder
    // nor checks that it exists.
    return QDir(dataFolder()).filePath(QStringLiteral("Sauvegardes"));
}

// The card does not hide the line again, so a message stays until the next one replaces it.
void DataBackupCard::setStatus(const QString& text)
{
    m_status->setText(text);
    m_status->show();
}

void DataBackupCard::backupNow()
{
    // now is called at each click, so the copy gets the time of the click, in UTC unless the
    // function was replaced.
    setStatus(ManualBackup::statusText(ManualBackup::backupNow(m_context, copiesFolder(), now())));
}

void DataBackupCard::exportEverything()
{
    // The line changes only if exportAll() calls back; otherwise an earlier message stays as it
    // was.
    DataExportActions::exportAll(window(), m_context, [this](const QString& failure) { setStatus(failure); });
}

void DataBackupCard::showDataFolder()
{
    revealInFileManager(this, dataFolder());
}

} // namespace tavolin
