/*
 * Rewrites a line field with the stored country's name in the current language, at the start
 * unless it has focus, and each time it loses focus.
 */
#include "UI/CountryField.h"

#include "Foundation/AppLanguage.h"
#include "Foundation/Countries.h"

#include <QEvent>
#include <QLineEdit>

namespace tavolin {

namespace {

class CountryShowing final : public QObject {
public:
    CountryShowing(QLineEdit& field, std::function<QString()> stored)
        : QObject(&field)
        , m_field(field)
        , m_stored(std::move(stored))
    {
        field.installEventFilter(this);
        show();
    }

    void show()
    {
        // Never under the user's typing: a name put in its place would move the cursor.
        if (m_field.hasFocus()) return;
        const QString shown = countryShown(m_stored(), AppLanguage::current());
        // setText emits textChanged, so an unchanged text is left alone.
        if (m_field.text() != shown) m_field.setText(shown);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_field && event->type() == QEvent::FocusOut) show();
        // The base filter returns false, so the field still handles its own focus loss.
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit& m_field;
    std::function<QString()> m_stored;
};

} // namespace

void showCountryInInterfaceLanguage(QLineEdit& field, std::function<QString()> stored)
{
    // The field is the parent and deletes this object with itself.
    new CountryShowing(field, std::move(stored));
}

} // namespace tavolin
