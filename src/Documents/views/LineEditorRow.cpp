#include "Documents/views/LineEditorRow.h"

#include "Documents/Editor/DiscountEntry.h"
#include "Documents/Editor/EditorLines.h"
#include "Documents/Editor/EditorLinesModel.h"
#include "Foundation/Localization.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/NumberFields.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavolin {

namespace {

constexpr qreal baseFontSize = 12.5;
constexpr qreal detailsFontSize = 11.5;

QString fieldStyle(bool refused)
{
    const QColor fill = withOpacity(Palette::indigo(), 0.04);
    const QColor border = refused ? Palette::red() : withOpacity(Palette::indigo(), 0.16);
    return QStringLiteral(
        "QLineEdit { background: %1; border: %2px solid %3; border-radius: 10px; padding: 6px 8px; }")
        .arg(fill.name(QColor::HexArgb))
        .arg(refused ? 2 : 1)
        .arg(border.name(QColor::HexArgb));
}

template <typename Field> Field* styled(Field* field, int width = 0)
{
    field->setFont(styleFont(baseFontSize));
    field->setStyleSheet(fieldStyle(false));
    if (width > 0) field->setFixedWidth(width);
    return field;
}

} // namespace

LineEditorRow::LineEditorRow(EditorLinesModel* model, qsizetype row, bool vatEnabled,
    const QString& currencyCode, std::function<void()> remove, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_row(row)
    , m_currency(currencyCode)
{
    const DocumentLine& line = model->lines().at(row);
    const QLocale& locale = AppLanguage::current().locale();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(LineColumns::inset, 0, LineColumns::inset, 0);
    layout->setSpacing(LineColumns::spacing);

    auto* designation = new QVBoxLayout;
    designation->setSpacing(4);
    m_label = styled(new QLineEdit(line.label));
    m_label->setPlaceholderText(L("Désignation"));
    QFont bold = styleFont(baseFontSize, QFont::DemiBold);
    m_label->setFont(bold);
    m_details = styled(new QLineEdit(line.details));
    m_details->setPlaceholderText(L("Détail (facultatif)"));
    m_details->setFont(styleFont(detailsFontSize));
    designation->addWidget(m_label);
    designation->addWidget(m_details);
    layout->addLayout(designation, 1);

    m_quantity = styled(new QuantityField(line.quantityMilli), LineColumns::quantity);
    m_unit = styled(new QLineEdit(line.unit), LineColumns::unit);
    m_unit->setPlaceholderText(L("unité"));
    m_price = styled(new AmountField(plainAmountText(0, locale), line.unitPriceCents), LineColumns::price);
    m_discount = styled(new QLineEdit(DiscountEntry::text(line.discountBP, locale)), LineColumns::discount);
    m_discount->setPlaceholderText(QStringLiteral("0"));
    m_discount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_discount->installEventFilter(this);
    m_discountBeforeEntry = line.discountBP;
    for (QWidget* field : {static_cast<QWidget*>(m_quantity), static_cast<QWidget*>(m_unit),
             static_cast<QWidget*>(m_price), static_cast<QWidget*>(m_discount)})
        layout->addWidget(field, 0, Qt::AlignTop);

    if (vatEnabled) {
        QList<PremiumPicker::Option> options;
        for (qint64 rate : EditorLines::vatRateOptions())
            options.append({rate, percentText(rate, locale)});
        m_vat = new PremiumPicker(
            line.vatRateBP, percentText(line.vatRateBP, locale), true, std::nullopt, options);
        m_vat->setFixedWidth(LineColumns::vat);
        layout->addWidget(m_vat, 0, Qt::AlignTop);
        connect(m_vat, &PremiumPicker::selectionChanged, this, [this, locale](const QVariant& value) {
            const qint64 rate = value.toLongLong();
            m_vat->setLabel(percentText(rate, locale));
            edit([rate](DocumentLine& edited) { edited.vatRateBP = rate; });
        });
    }

    m_amount = new QLabel;
    m_amount->setFont(styleFont(baseFontSize, QFont::DemiBold));
    m_amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_amount->setFixedWidth(LineColumns::amount);
    m_amount->setMinimumHeight(m_label->sizeHint().height());
    layout->addWidget(m_amount, 0, Qt::AlignTop);

    auto* removeButton = new QToolButton;
    removeButton->setAutoRaise(true);
    removeButton->setIcon(QIcon(symbolPixmap(
        QStringLiteral("trash.circle.fill"), withOpacity(Palette::red(), 0.8), 18, devicePixelRatioF())));
    removeButton->setIconSize(QSize(18, 18));
    removeButton->setFixedWidth(LineColumns::remove);
    removeButton->setToolTip(L("Supprimer la ligne"));
    removeButton->setCursor(Qt::PointingHandCursor);
    removeButton->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    layout->addWidget(removeButton, 0, Qt::AlignTop);
    connect(removeButton, &QToolButton::clicked, this, [remove] { remove(); });

    connect(m_label, &QLineEdit::textEdited, this,
        [this](const QString& text) { edit([&](DocumentLine& edited) { edited.label = text; }); });
    connect(m_details, &QLineEdit::textEdited, this,
        [this](const QString& text) { edit([&](DocumentLine& edited) { edited.details = text; }); });
    connect(m_unit, &QLineEdit::textEdited, this,
        [this](const QString& text) { edit([&](DocumentLine& edited) { edited.unit = text; }); });
    connect(m_quantity, &QuantityField::valueEdited, this,
        [this](qint64 milli) { edit([&](DocumentLine& edited) { edited.quantityMilli = milli; }); });
    connect(m_price, &AmountField::valueEdited, this,
        [this](qint64 cents) { edit([&](DocumentLine& edited) { edited.unitPriceCents = cents; }); });
    connect(m_discount, &QLineEdit::textEdited, this, &LineEditorRow::commitDiscount);
    connect(m_discount, &QLineEdit::editingFinished, this, &LineEditorRow::showStoredDiscount);

    refreshAmount();
}

void LineEditorRow::refreshAmount()
{
    m_amount->setText(EditorLines::lineAmountText(m_model->lines().at(m_row), m_currency));
}

void LineEditorRow::edit(const std::function<void(DocumentLine&)>& change)
{
    DocumentLine line = m_model->lines().at(m_row);
    change(line);
    m_model->setLine(m_row, line);
    refreshAmount();
}

void LineEditorRow::commitDiscount(const QString& text)
{
    const auto read = DiscountEntry::read(text);
    if (!read) {
        // A refused entry changes nothing: the line goes back to the discount it had before this
        // entry began (a digit typed on the way, "15" of "150", is not kept), and the field says why.
        const qint64 before = m_discountBeforeEntry;
        edit([before](DocumentLine& edited) { edited.discountBP = before; });
        setDiscountRefused(true, message(read.error()));
        return;
    }
    setDiscountRefused(false, {});
    const qint64 basisPoints = *read;
    edit([basisPoints](DocumentLine& edited) { edited.discountBP = basisPoints; });
}

void LineEditorRow::showStoredDiscount()
{
    m_discountBeforeEntry = m_model->lines().at(m_row).discountBP;
    const QString stored
        = DiscountEntry::text(m_model->lines().at(m_row).discountBP, AppLanguage::current().locale());
    if (m_discount->text() != stored) m_discount->setText(stored);
    setDiscountRefused(false, {});
}

void LineEditorRow::setDiscountRefused(bool refused, const QString& text)
{
    if (refused == m_discountRefused && (!refused || m_discount->toolTip() == text)) return;
    m_discountRefused = refused;
    m_discount->setStyleSheet(fieldStyle(refused));
    m_discount->setToolTip(text);
    Q_EMIT discountMessage(text);
}

bool LineEditorRow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_discount && event->type() == QEvent::FocusIn)
        m_discountBeforeEntry = m_model->lines().at(m_row).discountBP;
    if (watched == m_discount && event->type() == QEvent::FocusOut) showStoredDiscount();
    return QWidget::eventFilter(watched, event);
}

} // namespace tavolin
