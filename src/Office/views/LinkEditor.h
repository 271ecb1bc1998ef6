// The sheets of one useful link (name, category, address, purpose, symbol, colour, favourite) and of
// one piece of information (label, value, group), edited in place. Closing keeps what was typed and
// removes only a record the page has just created and that was left without name and address (label
// and value).
#pragma once

#include "Office/views/OfficeViewSupport.h"

class QCheckBox;
class QLineEdit;
class QMenu;
class QToolButton;

namespace tavolin {

class ColorChoice;
class GrowingTextField;
class InfoField;
class ServiceLink;

class LinkEditor : public OfficeEditor {
    Q_OBJECT
public:
    // The symbols offered, "link" first.
    static QStringList symbolChoices();

    LinkEditor(StoreContext& context, ServiceLink& link, bool createdHere, QWidget* parent = nullptr);

    // The categories of every link, as the menu offers them.
    QStringList categories() const;
    void chooseCategory(const QString& category);
    void chooseSymbol(const QString& symbol);
    bool showsAddressWarning() const;

    QLineEdit* nameField() const { return m_name; }
    QLineEdit* categoryField() const { return m_category; }
    QLineEdit* addressField() const { return m_url; }
    GrowingTextField* detailsField() const { return m_details; }
    ColorChoice* colorChoice() const { return m_colors; }
    QCheckBox* favoriteToggle() const { return m_favorite; }
    QToolButton* categoryMenuButton() const { return m_categoryMenu; }

protected:
    QVariantList snapshot() const override;
    bool isValid() const override;
    bool isBlank() const override;
    QString headerTitle() const override;

private:
    void changed();

    ServiceLink& m_link;
    QLineEdit* m_name;
    QLineEdit* m_category;
    QToolButton* m_categoryMenu;
    QLineEdit* m_url;
    QWidget* m_warning;
    GrowingTextField* m_details;
    QWidget* m_symbolGrid;
    ColorChoice* m_colors;
    QCheckBox* m_favorite;
};

class InfoEditor : public OfficeEditor {
    Q_OBJECT
public:
    InfoEditor(StoreContext& context, InfoField& info, bool createdHere, QWidget* parent = nullptr);

    QStringList groups() const;
    void chooseGroup(const QString& group);

    QLineEdit* labelField() const { return m_label; }
    GrowingTextField* valueField() const { return m_value; }
    QLineEdit* groupField() const { return m_group; }

protected:
    QVariantList snapshot() const override;
    bool isValid() const override;
    bool isBlank() const override;
    QString headerTitle() const override;

private:
    InfoField& m_info;
    QLineEdit* m_label;
    GrowingTextField* m_value;
    QLineEdit* m_group;
};

} // namespace tavolin
