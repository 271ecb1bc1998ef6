#include "UI/AppearanceFollower.h"

#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace tavolin {

namespace {

// Child of the widget it watches: it goes with it.
class AppearanceFollower : public QObject {
public:
    AppearanceFollower(QWidget* widget, std::function<void(bool)> apply)
        : QObject(widget)
        , m_widget(widget)
    {
        widget->installEventFilter(this);
        setApply(std::move(apply));
    }

    void setApply(std::function<void(bool)> apply)
    {
        m_apply = std::move(apply);
        m_dark = isDarkAppearance(m_widget);
        m_apply(m_dark);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget) {
            switch (event->type()) {
            case QEvent::PaletteChange:
            case QEvent::ParentChange:
            case QEvent::Polish:
                if (const bool dark = isDarkAppearance(m_widget); dark != m_dark) {
                    m_dark = dark;
                    m_apply(dark);
                }
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    QWidget* m_widget;
    std::function<void(bool)> m_apply;
    bool m_dark = false;
};

} // namespace

void followAppearance(QWidget* widget, std::function<void(bool dark)> apply)
{
    new AppearanceFollower(widget, std::move(apply));
}

void setSymbolPixmap(QLabel* label, const QString& symbol, const QColor& color, int size, bool bold)
{
    constexpr const char* followerName = "tavolinSymbolFollower";
    // Only this function names a child so.
    auto* follower = static_cast<AppearanceFollower*>(
        label->findChild<QObject*>(QLatin1String(followerName), Qt::FindDirectChildrenOnly));
    if (!isTextTone(color)) {
        delete follower;
        label->setPixmap(symbolPixmap(symbol, color, size, label->devicePixelRatioF(), bold));
        return;
    }
    auto draw = [label, symbol, color, size, bold](bool dark) {
        label->setPixmap(
            symbolPixmap(symbol, inAppearance(color, dark), size, label->devicePixelRatioF(), bold));
    };
    if (follower) {
        follower->setApply(std::move(draw));
        return;
    }
    follower = new AppearanceFollower(label, std::move(draw));
    follower->setObjectName(QLatin1String(followerName));
}

} // namespace tavolin
