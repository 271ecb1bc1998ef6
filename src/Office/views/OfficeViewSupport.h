// What the office screens share: a change saved whole or undone, a clickable area made of other
// widgets, and the frame of the task, link, information and time entry editors.
#pragma once

#include "UI/EditBaseline.h"
#include "UI/Placeholders.h"

#include <QAbstractButton>
#include <QColor>
#include <QDialog>
#include <QLayout>
#include <functional>
#include <optional>

class QDateEdit;
class QDateTimeEdit;
class QToolButton;
class QVBoxLayout;

namespace tavolin {

class EditorToolbar;
class Entity;
class PremiumHeader;
class StoreContext;

// Makes the change and saves; when the save fails the change is undone and the failure shown over the
// view, so nothing half-done waits for a later save.
bool saveChange(QWidget* view, StoreContext& context, const std::function<void()>& change);

// A day, or a day and time, in the interface language's numeric form, with a calendar to pick from.
QDateEdit* dayPicker(const QDate& day);
QDateTimeEdit* momentPicker(const QDateTime& moment);

// A coloured symbol that acts as a button, without frame, with its help text.
QToolButton* symbolButton(const QString& symbol, const QColor& color, int size, const QString& help);
// The same look given to a button made elsewhere (a subclass that paints its symbol itself).
QToolButton* styleSymbolButton(
    QToolButton* button, const QString& symbol, const QColor& color, int size, const QString& help);

// Widgets in as many columns of at least `minimumWidth` as fit the width (each column at most
// `maximumWidth` wide when given, the grid then centred), row after row. A layout rather than a widget
// of its own: its widgets belong to the widget it lays out, so the shadows they cast reach into that
// widget's margins instead of being cut at the grid's edge.
class AdaptiveGrid : public QLayout {
    Q_OBJECT
public:
    AdaptiveGrid(int minimumWidth, std::optional<int> maximumWidth, int spacing, QWidget* parent = nullptr);
    ~AdaptiveGrid() override;
    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override;
    QList<QWidget*> items() const;
    int columnCount(int width) const;

    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in that rectangle (when `apply`) and returns the height they take.
    int arrange(const QRect& rect, bool apply) const;

    int m_minimumWidth;
    std::optional<int> m_maximumWidth;
    int m_spacing;
    QList<QLayoutItem*> m_items;
};

// A button without chrome whose face is the widgets laid out in it: a click anywhere on it counts.
class AreaButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit AreaButton(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override { }
};

// The sheet of one office record, edited in place: a header with the delete (when offered), save and
// close buttons, and the form column below it. Save is enabled while the fields differ from what they
// were when the sheet appeared and the form is valid. Closing (the button, Escape or the window) never
// deletes a record it did not create: it removes the record this opening created and left blank, and
// otherwise saves what was typed. Failed saves are shown.
class OfficeEditor : public QDialog {
    Q_OBJECT
public:
    bool canSave() const;
    // "Enregistrer": saves and closes; a failure is shown behind the sheet and the edits stay.
    void save();
    void closeEditor();
    // Asks first; confirmed, the record goes and the sheet closes. When that save fails the record
    // stays and so does the sheet.
    void requestDelete();
    void deleteRecord();

    EditorToolbar* toolbar() const { return m_toolbar; }
    PremiumHeader* header() const { return m_header; }
    void reject() override { closeEditor(); }

protected:
    struct Frame {
        QSize size;
        QString icon;
        QColor color;
        std::optional<QString> deleteHelp; // none: no delete button
        QString deleteQuestion;
        std::function<QString()> liveIcon; // set: the chip follows the form
        std::function<QColor()> liveColor;
    };
    OfficeEditor(
        StoreContext& context, Entity& record, bool createdHere, const Frame& frame, QWidget* parent);

    virtual QVariantList snapshot() const = 0;
    virtual bool isValid() const { return true; }
    // A record created by this opening that is still blank is removed again on close.
    virtual bool isBlank() const { return false; }
    virtual QString headerTitle() const = 0;
    virtual QString headerSubtitle() const { return {}; }

    // After each change the form writes into the record: the header and the save button follow.
    void refresh();
    QVBoxLayout* form() const { return m_form; }
    const EditBaseline& baseline() const { return m_baseline; }
    StoreContext& context() const { return m_context; }
    void showEvent(QShowEvent* event) override;

private:
    StoreContext& m_context;
    Entity& m_record;
    bool m_createdHere;
    EditBaseline m_baseline;
    PremiumHeader* m_header;
    EditorToolbar* m_toolbar;
    QVBoxLayout* m_form;
    QString m_deleteQuestion;
};

} // namespace tavolin
