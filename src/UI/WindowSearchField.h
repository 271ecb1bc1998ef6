// The search field of a section: in the window's toolbar beside the section's header when the screen
// fills the window's detail column, else above the screen's content. Ctrl+F puts the cursor in it and
// Escape empties it.
#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QWidgetAction;

namespace tavolin {

// The rounded, bordered look of a free-standing text field, the search field's own.
void styleRoundedField(QLineEdit* field);

// The keys of a section's search field: Ctrl+F anywhere in its window puts the cursor in it, the text
// selected; Escape in it empties it before anything else (a sheet, the window) takes the key.
void addSearchKeys(QLineEdit* field);

class WindowSearchField : public QWidget {
    Q_OBJECT
public:
    static constexpr int toolbarWidth = 280;

    // `prompt` is the grey text of the empty field; `margins` surround it when it lies in the screen.
    explicit WindowSearchField(const QString& prompt, QMargins margins = {}, QWidget* parent = nullptr);
    ~WindowSearchField() override;

    QString text() const;
    void setText(const QString& text);
    QLineEdit* lineEdit() const { return m_edit; }
    bool inToolbar() const { return m_inToolbar; }

Q_SIGNALS:
    void textChanged(const QString& text);

protected:
    bool event(QEvent* event) override;

private:
    void applyPlacement();
    void leaveToolbar();

    QLineEdit* m_edit;
    QMargins m_margins;
    bool m_inToolbar = false;
    // In the toolbar the field lives in a holder owned by this action; removing the action deletes it.
    QPointer<QWidgetAction> m_toolbarAction;
};

} // namespace tavolin
