/*
 * A town field that offers the towns of the current postal code in a card floating over the
 * window. Typing, a new postal code, focus and keys are first reported to `m_state`, which decides
 * what should happen; `updateList` then brings the card in line with it. That order matters,
 * because `updateList` reads the state and works the suggestions out afresh. Towns come from an
 * injected directory or from the shared one, and changes made by the user or by an automatic fill
 * go out as `cityEdited`.
 */
#include "Parties/views/CityFieldBox.h"

#include "Foundation/Localization.h"
#include "Foundation/WorkerPool.h"
#include "Parties/views/PartiesViewSupport.h"
#include "UI/AppearanceFollower.h"
#include "UI/Drawing.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"
#include "UI/WindowProbe.h"

#include <QEvent>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace tavolin {

namespace {
constexpr int cardMinimumWidth = 260;
constexpr int cardGap = 6;
constexpr int rowHeight = 34;

// The floating surface behind the list. It paints its own background, one pixel inside its edges
// so that the rounded border is not cut.
class CityListCard : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF rect = QRectF(this->rect()).adjusted(1, 1, -1, -1);
        const bool dark = isDarkAppearance(this);
        painter.fillPath(roundedPath(rect, 12), dark ? QColor(255, 255, 255, 26) : QColor(Qt::white));
        strokeInside(painter, rect, 12, dark ? QColor(255, 255, 255, 56) : QColor(0, 0, 0, 26));
    }
};
} // namespace

// The postal code is stored directly rather than through `setPostalCode`, so opening a field on
// existing values neither fills the town nor moves the focus.
CityFieldBox::CityFieldBox(const QString& label, const QString& city, const QString& postalCode,
    const QString& country, const QString& placeholder, QWidget* parent)
    : QWidget(parent)
    , m_postalCode(postalCode)
    , m_country(country)
{
    m_edit = new QLineEdit(city);
    m_edit->setPlaceholderText(placeholder);
    m_edit->setFrame(false);
    // The filter sees focus changes and keys before the line edit does, which lets the arrows,
    // Return and Escape drive the list.
    m_edit->installEventFilter(this);
    m_box = new PremiumFieldBox(label, QStringLiteral("building.2"), Palette::orange(), m_edit);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_box);
    // `textEdited` comes from the user's typing alone, not from `setText`. The methods that set
    // the text therefore tell `m_state` themselves, and emit `cityEdited` where it is due.
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_state.cityChanged();
        Q_EMIT cityEdited(text);
        updateList();
    });

    if (!PostalCodeDirectory::sharedIfLoaded()) {
        // The directory builds in the background; the field is a plain one until it is there.
        auto* watcher = new QFutureWatcher<void>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
            watcher->deleteLater();
            updateList();
        });
        // The task captures nothing of the field, so the field may be closed while the build runs.
        // The watcher, its child, goes with it, and no late update reaches a deleted field.
        watcher->setFuture(runOnWorker([] { (void)PostalCodeDirectory::shared(); }));
    }
}

CityFieldBox::~CityFieldBox()
{
    // The card is a child of the window, not of the field, and would outlive it. If the window
    // deleted the card first, the pointer reads null and this does nothing.
    delete m_card.data();
}

void CityFieldBox::setDirectory(const PostalCodeDirectory* directory)
{
    m_directory = directory;
    // A separate flag, because a null directory is a valid choice: it means no towns, not a return
    // to the shared directory. The pointer is not owned and must stay valid while the field uses
    // it.
    m_injected = true;
    updateList();
}

const PostalCodeDirectory* CityFieldBox::directory() const
{
    return m_injected ? m_directory : PostalCodeDirectory::sharedIfLoaded();
}

QString CityFieldBox::city() const
{
    return m_edit->text();
}

void CityFieldBox::setCity(const QString& city)
{
    // Writing back the text already there changes nothing, so an owner may answer `cityEdited`
    // with `setCity` without closing an open list. No signal is emitted for a text set from
    // outside.
    if (city == m_edit->text()) return;
    m_edit->setText(city);
    m_state.cityChanged();
    updateList();
}

void CityFieldBox::setCountry(const QString& country)
{
    m_country = country;
    updateList();
}

void CityFieldBox::setPostalCode(const QString& postalCode)
{
    if (postalCode == m_postalCode) return;
    // Stored before the reaction is asked for, so that the towns looked up are those of the new
    // code.
    m_postalCode = postalCode;
    const auto reaction
        = m_state.postalCodeChanged(city(), townsOfPostalCode(directory(), m_postalCode, m_country));
    // The town is filled in or the focus taken, not both. A filled town is announced by hand, as
    // `setText` does not raise `textEdited`.
    if (reaction.fillTown) {
        m_edit->setText(*reaction.fillTown);
        m_state.cityChanged();
        Q_EMIT cityEdited(*reaction.fillTown);
    } else if (reaction.takeFocus) {
        // The focus change comes back through `eventFilter`, which reports it to `m_state`.
        m_edit->setFocus(Qt::OtherFocusReason);
    }
    updateList();
}

QStringList CityFieldBox::suggestions() const
{
    return PostalCodeDirectory::suggestions(city(), townsOfPostalCode(directory(), m_postalCode, m_country));
}

bool CityFieldBox::isListShown() const
{
    return m_card && m_card->isVisible();
}

// Shared by a click on a row and by the keyboard. The state hears `picked` rather than
// `cityChanged`, so it can tell a choice from typing.
void CityFieldBox::pick(const QString& town)
{
    m_edit->setText(town);
    m_state.picked();
    Q_EMIT cityEdited(town);
    updateList();
}

void CityFieldBox::updateList()
{
    const QStringList towns = suggestions();
    const bool shown = m_state.isListShown(m_edit->hasFocus(), false, towns.size()) && window();
    // The list takes no focus: a screen reader hears the towns offered with the field.
    m_edit->setAccessibleDescription(shown
            ? L("%1 : %2").arg(cityListHeaderText(towns.size()), towns.join(QStringLiteral(", ")))
            : QString());
    if (!shown) {
        // Hidden rather than deleted: the next opening reuses the same widgets.
        if (m_card) m_card->hide();
        return;
    }
    // Built at the first opening, as a child of the window: inside the field it would be clipped
    // to the field's own bounds. `m_header` and `m_list` live in the card and are only used once
    // it exists.
    if (!m_card) {
        m_card = new CityListCard(window());
        auto* column = new QVBoxLayout(m_card);
        column->setContentsMargins(6, 8, 6, 6);
        column->setSpacing(4);
        auto* header = new QHBoxLayout;
        header->setContentsMargins(6, 0, 6, 0);
        auto* pin = new QLabel;
        pin->setPixmap(
            symbolPixmap(QStringLiteral("mappin.and.ellipse"), Palette::orange(), 13, devicePixelRatioF()));
        header->addWidget(pin);
        m_header = makeLabel(QString(), 11.5, QFont::DemiBold, Palette::secondary());
        header->addWidget(m_header, 1);
        auto* close = new QToolButton;
        close->setAutoRaise(true);
        followAppearance(close, [close](bool dark) {
            close->setIcon(QIcon(symbolPixmap(
                QStringLiteral("xmark"), Palette::secondary(dark), 10, close->devicePixelRatioF())));
        });
        close->setToolTip(L("Fermer la liste"));
        // Neither the button nor the list may take the focus, or a click on them would take it
        // from the line edit, whose loss of focus is reported to the state.
        close->setFocusPolicy(Qt::NoFocus);
        pointingHandCursor(close, true);
        connect(close, &QToolButton::clicked, this, [this] {
            m_state.closeList();
            updateList();
        });
        header->addWidget(close);
        column->addLayout(header);
        m_list = new QListWidget;
        m_list->setAccessibleName(L("Communes de ce code postal"));
        m_list->setFrameShape(QFrame::NoFrame);
        m_list->setFocusPolicy(Qt::NoFocus);
        // `itemEntered` is only emitted with tracking on.
        m_list->setMouseTracking(true);
        m_list->setStyleSheet(QStringLiteral(
            "QListWidget { background: transparent; outline: none; }"
            "QListWidget::item { border-radius: 8px; padding-left: 8px; color: palette(text); }"
            "QListWidget::item:selected { background: rgba(250, 148, 46, 36); color: palette(text); }"));
        pointingHandCursor(m_list->viewport(), true);
        // The pointer moves the same highlight as the arrow keys, so the state and the selected
        // row are changed together.
        connect(m_list, &QListWidget::itemEntered, this, [this](QListWidgetItem* item) {
            m_state.hover(m_list->row(item));
            m_list->setCurrentRow(m_list->row(item));
        });
        connect(
            m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { pick(item->text()); });
        column->addWidget(m_list);
    }
    m_header->setText(cityListHeaderText(towns.size()));
    m_list->clear();
    for (const QString& town : towns) {
        auto* item = new QListWidgetItem(
            paletteSymbolImage(QStringLiteral("mappin.circle.fill"), Palette::orange()), town, m_list);
        item->setSizeHint(QSize(0, rowHeight));
        item->setFont(styleFont(12.5, QFont::Medium));
    }
    if (const auto highlighted = m_state.highlighted()) {
        m_list->setCurrentRow(int(*highlighted));
        m_list->scrollToItem(m_list->currentItem(), QAbstractItemView::PositionAtCenter);
    } else {
        // Clears the current row, so that no town looks chosen before the user has pointed at one.
        m_list->setCurrentRow(-1);
    }
    m_list->setFixedHeight(cityListHeight(towns.size()) - 6);
    // Placed once the rows and the list's height are set, since the position depends on the card's
    // final size.
    placeList();
    m_card->show();
    m_card->raise();
}

void CityFieldBox::placeList()
{
    if (!m_card) return;
    QWidget* host = window();
    // As wide as the field but at least 260, and never wider than the window less its gaps: a
    // field of 200 in a window of 400 gets 260, in a window of 250 it gets 238.
    m_card->setFixedWidth(std::min(std::max(cardMinimumWidth, m_box->width()), host->width() - 2 * cardGap));
    m_card->adjustSize();
    // Below the field when the window has room there, else above it, else as low as the window allows:
    // the list never runs past the window's edge, where it would be cut.
    const QPoint top = m_box->mapTo(host, QPoint(0, 0));
    const int height = m_card->height();
    const int lowest = host->height() - cardGap - height;
    int y = top.y() + m_box->height() + cardGap;
    // In a window 600 high, a card of 200 can start at 394 at the lowest. Under a field at 350, 50
    // high, it would start at 406, so it goes above, at 144. With too little room above as well,
    // it takes the lowest place and may cover the field.
    if (y > lowest) y = top.y() - cardGap - height >= cardGap ? top.y() - cardGap - height : lowest;
    // The inner `max` keeps the upper bound from falling under the lower one, which `std::clamp`
    // requires, even in a very narrow window.
    const int x = std::clamp(top.x(), cardGap, std::max(cardGap, host->width() - cardGap - m_card->width()));
    // A card taller than the window starts at the top gap, so its header and close button stay in
    // view.
    m_card->move(x, std::max(cardGap, y));
}

bool CityFieldBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // Only observed: the event still goes on to the line edit, which needs it for its
            // cursor.
            m_state.focusChanged(event->type() == QEvent::FocusIn);
            updateList();
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            std::optional<CityFieldState::Key> which;
            switch (key->key()) {
            case Qt::Key_Down:
                which = CityFieldState::Key::down;
                break;
            case Qt::Key_Up:
                which = CityFieldState::Key::up;
                break;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                which = CityFieldState::Key::enter;
                break;
            case Qt::Key_Escape:
                which = CityFieldState::Key::escape;
                break;
            default:
                break;
            }
            if (which) {
                const QStringList towns = suggestions();
                // The state is told whether the card is really on screen, so that a key can mean
                // something else when no list is open.
                const auto result = m_state.key(*which, towns, isListShown());
                // `pick` refreshes the list itself, so the other branch covers keys that only move
                // the highlight or close the list.
                if (result.picked)
                    pick(*result.picked);
                else if (result.handled)
                    updateList();
                // A handled key stops here, so Escape on an open list does not also reach a dialog
                // around the field. One that is not handled goes on to the line edit as usual.
                return result.handled;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tavolin
