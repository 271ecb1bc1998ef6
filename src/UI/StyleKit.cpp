#include "UI/StyleKit.h"

#include "UI/Fonts.h"
#include "UI/KeyboardAccess.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace tavolin {

namespace {

class StyleSheetRefresh : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Sent to the application (and to the windows) once the desktop's palette has changed; the
        // widgets inside only hear of it when their own palette changes, which a sheet prevents.
        if (event->type() == QEvent::ApplicationPaletteChange && watched == qApp && !m_scheduled) {
            m_scheduled = true;
            // Once every widget has the new palette: a sheet applied now would read the old one.
            QMetaObject::invokeMethod(
                this, [this] { refresh(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void refresh()
    {
        m_scheduled = false;
        QList<QPointer<QWidget>> styled;
        for (QWidget* widget : QApplication::allWidgets())
            if (!widget->styleSheet().isEmpty()) styled.append(widget);
        // Applying one sheet again polishes what the widget holds, which may delete or make widgets.
        for (const QPointer<QWidget>& widget : styled)
            if (widget) widget->setStyleSheet(widget->styleSheet());
    }

    bool m_scheduled = false;
};

} // namespace

void refreshStyleSheetsOnPaletteChange(QApplication& application)
{
    application.installEventFilter(new StyleSheetRefresh(&application));
}

void installStyleKit(QApplication& application)
{
    registerApplicationFonts();
    application.setFont(styleFont(13));
    refreshStyleSheetsOnPaletteChange(application);
    installKeyboardAccess(application);
}

} // namespace tavolin
