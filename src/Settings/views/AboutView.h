// The about section: the product's mark, name and version, links to the maker's pages, the guide to
// legal statuses and the intro again, the licences of what the program ships with, and a disclaimer.
#pragma once

#include "Settings/views/SettingsCard.h"

#include <QAbstractButton>
#include <QPointer>
#include <functional>

namespace tavolin {

class AppNavigation;

// A row of the links and guide cards: chip, title (and subtitle), and a trailing arrow or chevron.
class AboutRow : public QAbstractButton {
    Q_OBJECT
public:
    AboutRow(const QString& title, const QString& subtitle, const QString& symbol, const QColor& color,
        bool isLink, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QColor m_color;
    bool m_hovering = false;
};

class AboutView : public SettingsScreen {
    Q_OBJECT
public:
    // Without `showStatusGuide` the guide's row is left out.
    explicit AboutView(AppNavigation* navigation, std::function<void(QWidget* parent)> showStatusGuide = {},
        QWidget* parent = nullptr);

    // The address each link row opens, by row name ("site", "support"…).
    QString linkAddress(const QString& name) const;
    AboutRow* row(const QString& name) const;
    // Shows the shipped text of a licence in a sheet.
    void showLicenceText(const QString& component, const QString& resource);

private:
    QPointer<AppNavigation> m_navigation;
};

} // namespace tavolin
