/*
 * Collects a client's signature on a quote: a name typed in a field and strokes drawn with the
 * mouse on a pad. The pad stores the strokes and signals when one ends or all are erased; the
 * sheet answers that signal, and each change of the name, by enabling or disabling its buttons.
 * Confirming turns the finished strokes into a PNG, passes it with the name to the callback
 * received at construction, and closes. Leaving any other way goes through the typing guard.
 */
#include "Documents/views/SignatureSheet.h"

#include "Documents/Editor/EditorServices.h"
#include "Foundation/Localization.h"
#include "Model/Document.h"
#include "UI/ButtonStyles.h"
#include "UI/CircleIconButton.h"
#include "UI/Drawing.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"
#include "UI/Surfaces.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavolin {

namespace {

constexpr QSize sheetSize(620, 560);
constexpr int padHeight = 190;
constexpr qreal padRadius = 14;

// Without a colour the default QColor is invalid, and the label keeps the colour it has from its
// surroundings.
QLabel* wrapped(const QString& text, qreal size, const QColor& color = {})
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(styleFont(size));
    if (color.isValid()) {
        setTextColor(label, color);
    }
    return label;
}

} // namespace

SignaturePad::SignaturePad(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(padHeight);
    setCursor(Qt::CrossCursor);
    setAccessibleName(L("Zone de signature"));
}

// Signals as well as repaints, so that the sheet disables its buttons again once the pad is empty.
void SignaturePad::clear()
{
    m_strokes.clear();
    update();
    Q_EMIT strokesChanged();
}

void SignaturePad::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset is half the border's width of 1.2, which keeps the whole line inside the widget
    // instead of cutting off its outer half.
    const QRectF area = QRectF(rect()).adjusted(0.6, 0.6, -0.6, -0.6);
    painter.fillPath(roundedPath(area, padRadius), Qt::white);
    QPen dashes(withOpacity(Palette::green(), 0.35), 1.2, Qt::CustomDashLine, Qt::FlatCap);
    // Qt counts dash lengths in pen widths. Dividing by 1.2 gives 5 and about 3.33 widths, which
    // draw as dashes of 6 and gaps of 4.
    dashes.setDashPattern({6 / 1.2, 4 / 1.2});
    painter.setPen(dashes);
    painter.drawPath(roundedPath(area, padRadius));
    if (m_strokes.isEmpty()) {
        // The pad is white in either appearance: its hint takes the light appearance's ink.
        painter.setPen(withOpacity(Palette::secondary(false), 0.5));
        painter.setFont(styleFont(15, QFont::Medium));
        painter.drawText(rect(), Qt::AlignCenter, L("Signez ici"));
        return;
    }
    // The stroke still being drawn is kept apart from the finished ones. Adding it to this copy
    // makes the line follow the pointer without changing what is stored.
    QList<SignatureStroke> all = m_strokes.strokes();
    all.append(m_strokes.current());
    painter.setPen(QPen(
        SignatureDrawing::ink(), SignatureDrawing::lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(SignatureDrawing::strokesPath(all));
}

void SignaturePad::mousePressEvent(QMouseEvent* event)
{
    m_strokes.press(event->position());
    update();
}

void SignaturePad::mouseMoveEvent(QMouseEvent* event)
{
    // A move event carries no button of its own, so the held buttons are tested. Moves without the
    // left button add no points.
    if (event->buttons() & Qt::LeftButton) {
        m_strokes.drag(event->position());
        update();
    }
}

// The stroke is finished before the signal goes out, so the sheet's check already counts it. No
// signal is sent during a drag: the buttons change when the stroke ends.
void SignaturePad::mouseReleaseEvent(QMouseEvent*)
{
    m_strokes.release();
    update();
    Q_EMIT strokesChanged();
}

SignatureSheet::SignatureSheet(const Document& quote, Sign sign, QWidget* parent)
    : QDialog(parent)
    , m_sign(std::move(sign))
{
    setFixedSize(sheetSize);
    keepSheetOnScreen(*this);
    auto* layout = screenColumn(this);

    const QString amount = totalCents(quote)
        ? moneyText(*totalCents(quote), quote.currencyCode(), AppLanguage::current())
        : QString();
    m_signButton = new CircleIconButton(QStringLiteral("checkmark"), Palette::green(), 32, L("Signer"));
    setSheetConfirm(m_signButton);
    auto* closeButton = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), 32, L("Fermer"));
    connect(m_signButton, &CircleIconButton::clicked, this, &SignatureSheet::confirm);
    connect(closeButton, &CircleIconButton::clicked, this, &QDialog::reject);
    layout->addWidget(
        new PremiumHeader(L("Signature du devis"), displayNumber(quote) + QStringLiteral(" · ") + amount,
            QStringLiteral("signature"), Palette::green(), {m_signButton, closeButton}));

    auto* column = new QVBoxLayout;
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(14);
    layout->addLayout(column, 1);
    const QString day = formattedInAppLocale(quote.issueDate().toDateTime(), QStringLiteral("ddMMyyyy"));
    // The three values go into a single arg() call, which replaces all the markers at once; a
    // percent sign inside one value is then not taken for a marker by the next.
    column->addWidget(wrapped(
        L("Bon pour accord : le client accepte le devis %1 du %2, d'un montant de %3, et ses conditions.")
            .arg(displayNumber(quote), day, amount),
        13));
    m_signer = new QLineEdit;
    m_signer->setPlaceholderText(L("Ex. : Marie Martin, gérante"));
    column->addWidget(new PremiumFieldBox(
        L("Nom et qualité du signataire"), QStringLiteral("person.fill"), Palette::teal(), m_signer));
    auto* heading = new QHBoxLayout;
    heading->addWidget(
        new SectionTitle(L("Signature"), QStringLiteral("pencil.and.scribble"), Palette::green()));
    heading->addStretch(1);
    m_clear = new QPushButton(L("Effacer"));
    PremiumButtonStyle::apply(m_clear, Palette::red());
    heading->addWidget(m_clear);
    column->addLayout(heading);
    m_pad = new SignaturePad;
    column->addWidget(m_pad);
    // The drawing is described to the guard by its number of strokes and its total of points:
    // strokes of 40 and 25 points give "2" and "65". The pad must exist first, since its pointer
    // is copied into the lambda.
    m_typing = new TypingGuard(*this, [pad = m_pad] {
        qsizetype points = 0;
        for (const SignatureStroke& stroke : pad->strokes().strokes())
            points += stroke.size();
        return QStringList{QString::number(pad->strokes().strokes().size()), QString::number(points)};
    });
    // clang-format off
    column->addWidget(wrapped(L("Signature électronique simple : son image, le nom du signataire, la date et l'heure figurent sur le devis, qui passe à « accepté »."), 11.5, Palette::secondary()));
    // clang-format on
    column->addStretch(1);

    connect(m_clear, &QPushButton::clicked, m_pad, &SignaturePad::clear);
    connect(m_pad, &SignaturePad::strokesChanged, this, &SignatureSheet::refresh);
    connect(m_signer, &QLineEdit::textChanged, this, &SignatureSheet::refresh);
    // Sets the buttons for the blank sheet, as no signal has been sent yet.
    refresh();
}

// Looks at finished strokes only. The same canSign test is used again on confirming, so the button
// and the action follow one rule.
void SignatureSheet::refresh()
{
    m_signButton->setEnabled(SignatureDrawing::canSign(m_signer->text(), m_pad->strokes().strokes()));
    m_clear->setEnabled(!m_pad->strokes().strokes().isEmpty());
}

void SignatureSheet::reject()
{
    // The guard decides whether to go on; the base version is then called by name, as a plain
    // reject() would return here.
    m_typing->close([this] { QDialog::reject(); });
}

void SignatureSheet::confirm()
{
    // Tested again so that a call that does not come through the enabled button obeys the same
    // rule.
    if (!SignatureDrawing::canSign(m_signer->text(), m_pad->strokes().strokes())) return;
    const auto png = SignatureDrawing::renderPNG(m_pad->strokes().strokes());
    // When no image can be made, the callback is not called and the sheet stays open with the name
    // and strokes in place.
    if (!png) return;
    m_sign(*png, m_signer->text());
    accept();
}

} // namespace tavolin
