/*
 * Lays out a sheet around one PDF held in memory, with the preview in the middle and a bar of
 * buttons and a message line below. The bytes in m_export feed three uses: the preview, the save
 * and the copy written by shareFile(). Saving is a request: save() sets it pending on m_center,
 * and the outcome comes back through signals to showMessage() and the export notice. m_sharedPath
 * decides whether there is a folder to show, and both closing and destroying the sheet clear it.
 * Empty bytes turn saving and sharing off.
 */
#include "Documents/views/PDFExportSheet.h"

#include "Documents/Messaging/TransferFolder.h"
#include "Documents/views/PDFPreview.h"
#include "Foundation/DesktopLauncher.h"
#include "Foundation/Localization.h"
#include "Shell/ExportPresenter.h"
#include "UI/ButtonStyles.h"
#include "UI/CircleIconButton.h"
#include "UI/ExportNotice.h"
#include "UI/Fonts.h"
#include "UI/KeyboardAccess.h"
#include "UI/Palette.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace tavolin {

namespace {
// Shared by the preview card and the bar below it, so that their edges line up: of the sheet's
// 680, at most 680 - 2 × 22 = 636 is left for the card.
constexpr int sidePadding = 22;
constexpr int barVerticalPadding = 14;
constexpr int barRowSpacing = 8;
constexpr int buttonSpacing = 10;
constexpr int closeButtonSize = 32;
constexpr qreal cardRadius = 16;
} // namespace

// The parameter is moved into m_export first, so the body must read m_export and no longer the
// parameter. The presenter is handed m_center, which the class declares before m_presenter and
// which therefore already exists at that point; swapping the two members would break this.
PDFExportSheet::PDFExportSheet(PDFExport exported, QWidget* parent, const Heading& heading)
    : QDialog(parent)
    , m_export(std::move(exported))
    , m_presenter(new ExportPresenter(this, m_center))
{
    setWindowTitle(L("Aperçu"));
    QVBoxLayout* column = sheetColumn(this, QSize(sheetWidth, sheetHeight));

    auto* close = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), closeButtonSize, L("Fermer"));
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    column->addWidget(new PremiumHeader(L("Aperçu"), heading.subtitle.value_or(m_export.fileName),
        QStringLiteral("eye.fill"), heading.color.value_or(Palette::red()), {close}));

    // Kept as a member because showRenderFailure() adds its text to this widget's layout, in the
    // place the preview leaves.
    auto* previewHolder = new QWidget;
    m_previewHolder = previewHolder;
    auto* previewLayout = new QVBoxLayout(previewHolder);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    m_preview = new PDFPreview;
    previewLayout->addWidget(m_preview);
    auto* card = premiumCard(previewHolder, cardRadius);
    auto* cardRow = new QVBoxLayout;
    cardRow->setContentsMargins(sidePadding, 0, sidePadding, 0);
    cardRow->addWidget(card);
    // The stretch of 1 gives the card the height that the header and the bar leave over.
    column->addLayout(cardRow, 1);

    auto* bar = new QVBoxLayout;
    bar->setContentsMargins(sidePadding, barVerticalPadding, sidePadding, barVerticalPadding);
    bar->setSpacing(barRowSpacing);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(buttonSpacing);
    // Nothing here offers a system share menu: the copy is shown in the file manager, from which it
    // can be attached or moved anywhere.
    m_showButton = new QPushButton(
        paletteSymbolImage(QStringLiteral("folder.fill"), Palette::blue()), L("Afficher dans le dossier"));
    PremiumButtonStyle::apply(m_showButton, Palette::blue(), false, false);
    // Push buttons in a dialog are auto-default and take over the Return key when focused; without
    // this, Return could open the folder instead of exporting.
    m_showButton->setAutoDefault(false);
    // Stays hidden until shareFile() has really written a copy, since there is no folder to show
    // before that.
    m_showButton->setVisible(false);
    connect(m_showButton, &QPushButton::clicked, this, &PDFExportSheet::showSharedFile);
    buttons->addWidget(m_showButton);
    buttons->addSpacing(8);
    buttons->addStretch();
    m_exportButton = new QPushButton(
        paletteSymbolImage(QStringLiteral("square.and.arrow.down.fill"), Qt::white), L("Exporter en PDF…"));
    PremiumButtonStyle::apply(m_exportButton, Palette::red(), true, false);
    setSheetConfirm(m_exportButton);
    connect(m_exportButton, &QPushButton::clicked, this, &PDFExportSheet::save);
    buttons->addWidget(m_exportButton);
    bar->addLayout(buttons);
    m_messageLabel = new QLabel;
    m_messageLabel->setFont(styleFont(12, QFont::Medium));
    m_messageLabel->setWordWrap(true);
    // Hidden rather than empty, so that the bar keeps no room for it until setMessage() has
    // something to say.
    m_messageLabel->setVisible(false);
    bar->addWidget(m_messageLabel);
    column->addLayout(bar);

    connect(&m_center, &ExportCenter::lastMessageChanged, this, &PDFExportSheet::showMessage);
    connect(m_presenter, &ExportPresenter::saved, this,
        [this](const QString& path) { showExportDone(this, path); });
    m_preview->setData(m_export.data);
    // Written once the sheet is up, so that showing it waits for nothing.
    QTimer::singleShot(0, this, &PDFExportSheet::shareFile);
    // The copy serves while the sheet is open; nothing of the document stays behind it.
    connect(this, &QDialog::finished, this, &PDFExportSheet::removeSharedFile);
}

// Covers a sheet destroyed without having finished, for instance along with its parent. After an
// ordinary close the path is already reset and the call does nothing. The button it hides still
// exists here, because child widgets are deleted later, by QWidget's destructor.
PDFExportSheet::~PDFExportSheet()
{
    removeSharedFile();
}

void PDFExportSheet::present(QWidget* parent, const std::expected<PDFExport, RenderError>& exported)
{
    if (!exported) {
        showFailure(parent, L("Le PDF n'a pas pu être créé"), tavolin::message(exported.error()));
        return;
    }
    // The sheet takes its own copy of the export, so the caller's may go as soon as this returns.
    // open() does not wait for the user, which is why the sheet has to delete itself on closing.
    auto* sheet = new PDFExportSheet(*exported, parent);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

void PDFExportSheet::save()
{
    if (m_export.data.isEmpty()) return;
    const QString extension = QStringLiteral("pdf");
    // Writes nothing itself: each call makes a new request with an identifier of its own, and its
    // result is reported later through the signals connected in the constructor.
    m_center.setPending(PendingExport{QUuid::createUuid(), ExportedFile::regular(m_export.data),
        ExportCenter::nameWithExtension(m_export.fileName, extension), ExportCenter::contentType(extension),
        extension});
}

void PDFExportSheet::shareFile()
{
    if (m_export.data.isEmpty()) return;
    // Copies left by a program that ended without closing its sheets go after a day.
    TransferFolder::removeStale(std::chrono::hours(24));
    m_sharedPath.reset();
    // When writing fails, the path stays empty and the button hidden, without a message: preview
    // and saving do not depend on this copy.
    if (const auto file = TransferFolder::writeInNewFolder(
            TransferFolder::sharingFolder(m_export.id), m_export.fileName, m_export.data))
        m_sharedPath = *file;
    m_showButton->setVisible(m_sharedPath.has_value());
}

void PDFExportSheet::removeSharedFile()
{
    if (!m_sharedPath) return;
    // Removes the folder and not just the file, because the copy was written in a new folder of
    // its own. Resetting the path afterwards makes a second call harmless, and there is one when
    // the destructor follows finished().
    TransferFolder::remove(QFileInfo(*m_sharedPath).absolutePath());
    m_sharedPath.reset();
    m_showButton->setVisible(false);
}

void PDFExportSheet::showSharedFile()
{
    if (!m_sharedPath) return;
    // The answer may come after the sheet has been closed and deleted, so the callback holds a
    // QPointer, which is then null, instead of a bare this. A successful opening leaves the
    // message line as it was.
    QPointer<PDFExportSheet> self(this);
    DesktopLauncher::shared().openLater(
        QUrl::fromLocalFile(QFileInfo(*m_sharedPath).absolutePath()), [self](bool opened) {
            if (!opened && self)
                self->setMessage(
                    L("Le dossier n'a pas pu être ouvert : aucun gestionnaire de fichiers n'a répondu."),
                    true);
        });
}

void PDFExportSheet::showMessage()
{
    if (m_center.lastMessage()) setMessage(*m_center.lastMessage(), m_center.lastMessageIsFailure());
}

void PDFExportSheet::setMessage(const QString& text, bool failed)
{
    // The text and the outcome are stored as well as displayed, so that message() and failed()
    // agree with the label: red for a failure, green otherwise.
    m_message = text;
    m_failed = failed;
    m_messageLabel->setVisible(true);
    m_messageLabel->setText(text);
    m_messageLabel->setStyleSheet(
        QStringLiteral("color: %1").arg((m_failed ? Palette::red() : Palette::green()).name()));
}

void PDFExportSheet::showRenderFailure(const QString& reason)
{
    // Hidden and not deleted, since preview() still hands out this pointer.
    m_preview->hide();
    auto* label = new QLabel(reason);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(styleFont(12.5, QFont::DemiBold));
    label->setStyleSheet(QStringLiteral("color: %1").arg(Palette::red().name()));
    m_previewHolder->layout()->addWidget(label);
    m_exportButton->setEnabled(false);
    m_exportButton->setDefault(false);
    removeSharedFile();
    // Nothing is written for a document that could not be drawn.
    m_export.data.clear();
}

} // namespace tavolin
