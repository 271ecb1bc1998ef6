// The form controls of the style kit: the captioned field box and the plain field it holds, the
// compact menu picker and the segmented control with its sliding pastille.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QMenu;

namespace tavolin {

class SpringValue;

// A caption above a rounded, bordered box holding one input, with an optional coloured symbol.
class PremiumFieldBox : public QWidget {
    Q_OBJECT
public:
    PremiumFieldBox(const QString& label, std::optional<QString> icon, const QColor& iconTint,
        QWidget* content, QWidget* parent = nullptr);
    QLabel* caption() const { return m_caption; }
    // A new caption, which names what the box holds as the first one did.
    void setCaption(const QString& caption);
    QWidget* box() const { return m_box; }
    QWidget* content() const { return m_content; }
    QWidget* iconWidget() const { return m_icon; }
    // The symbol beside the content; a box made without one stays without.
    QString iconName() const;
    void setIcon(const QString& icon);

private:
    void nameFields();
    static QString secondName(const QWidget* field, const QString& caption);

    QLabel* m_caption;
    // What the caption names: the content and the fields inside it.
    QList<QPointer<QWidget>> m_named;
    QWidget* m_box;
    QWidget* m_content;
    QWidget* m_icon = nullptr;
};

// A button showing the current choice's text and an up-and-down chevron; it opens a menu of the
// choices, which dividers may split into groups. The caller owns the selection and the text shown
// (`setLabel`).
class PremiumPicker : public QAbstractButton {
    Q_OBJECT
public:
    struct Option {
        QVariant value;
        QString text;
        bool divider = false; // a line between groups, not a choice
    };
    static Option divider() { return {QVariant(), QString(), true}; }
    // Choices made only when first needed (the menu asked for, `options()` read): a picker of
    // thousands of clients that is never opened makes none of them. See `optionsMadeBy`.
    class OptionMaker {
    public:
        virtual ~OptionMaker() = default;
        virtual QList<Option> make() const = 0;
    };

    PremiumPicker(const QVariant& selection, const QString& label, bool boxed, std::optional<QString> icon,
        const QList<Option>& options, QWidget* parent = nullptr);

    QVariant selection() const { return m_selection; }
    void setSelection(const QVariant& value);
    // Replaces the choices; the selection is marked again among the new ones.
    void setOptions(const QList<Option>& options);
    // The same, made by `maker` once, when first needed: the names as they stand then.
    void setOptions(std::shared_ptr<const OptionMaker> maker);
    QList<Option> options() const;
    QString label() const { return m_label; }
    void setLabel(const QString& label);
    // The widest the label asks to be: a longer one (a client's whole name) is cut rather than taking
    // the room of its neighbours. None: as wide as the label.
    void setLabelRoom(std::optional<int> points);
    bool boxed() const { return m_boxed; }
    bool hovering() const { return m_hovering; }
    // The menu of the choices, its entries made now if the choices changed since.
    QMenu* menu() const;

    // Colours of the current state.
    QColor iconColor() const;
    QColor textColor() const;
    QColor chevronColor() const;
    QColor borderColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void selectionChanged(const QVariant& value);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void openMenu();
    void fillMenu() const;
    void makeOptions() const;
    void refresh();
    QRectF labelRect() const;
    QFont labelFont() const;
    QVariant m_selection;
    QString m_label;
    bool m_boxed;
    std::optional<QString> m_icon;
    mutable QList<Option> m_options;
    // Set while the choices wait to be made.
    mutable std::shared_ptr<const OptionMaker> m_maker;
    QMenu* m_menu;
    // The entries are made when the menu is first asked for: a picker of five thousand clients costs
    // nothing until it opens.
    mutable bool m_menuFilled = false;
    bool m_hovering = false;
    std::optional<int> m_labelRoom;
};

// The choices `make()` returns, made by the picker when first needed (`PremiumPicker::OptionMaker`).
template <typename Make> std::shared_ptr<const PremiumPicker::OptionMaker> optionsMadeBy(Make make)
{
    struct Maker final : PremiumPicker::OptionMaker {
        explicit Maker(Make function)
            : function(std::move(function))
        { }
        QList<PremiumPicker::Option> make() const override { return function(); }
        Make function;
    };
    return std::make_shared<const Maker>(std::move(make));
}

// Segments in a track; the selected one carries a coloured pastille that slides to a new choice. With
// `stacksWhenTooWide` it becomes a full-width vertical list when the row does not fit.
class PremiumSegmented : public QWidget {
    Q_OBJECT
public:
    struct Option {
        QVariant value;
        QString label;
    };

    PremiumSegmented(const QVariant& selection, const QList<Option>& options, const QColor& color,
        bool stacksWhenTooWide, QWidget* parent = nullptr);

    QVariant selection() const { return m_selection; }
    // Sets the selection from outside, without animation.
    void setSelection(const QVariant& value);
    // What a click on a segment does: sets the value (the same value again moves nothing) with the slide.
    void select(const QVariant& value);
    // The index of the selected segment, or none when no option holds the selection.
    std::optional<int> selectedIndex() const;
    bool isColumn() const;
    QRectF segmentRect(int index) const;
    int segmentAt(const QPointF& point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_stacks; }
    int heightForWidth(int width) const override;

Q_SIGNALS:
    void selectionChanged(const QVariant& value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The selected segment's label, read after the control's name.
    void describeSelection();
    QList<QRectF> rowRects() const;
    QList<QRectF> columnRects(int width) const;
    int rowWidth() const;
    QFont segmentFont(bool selected) const;
    void changeEvent(QEvent* event) override;

    QVariant m_selection;
    QList<Option> m_options;
    QColor m_color;
    bool m_stacks;
    SpringValue* m_slide;
    QRectF m_from;
    // The geometry of the segments, measured once: a layout asks for it again and again, and each
    // measure shapes every label anew. A change of font or style forgets it.
    mutable QList<QRectF> m_rowRects;
    mutable int m_rowWidth = -1;
    mutable int m_columnWidth = -1;
    mutable QList<QRectF> m_columnRects;
};

// A one-line text field without frame, for a field box.
QLineEdit* plainField(const QString& text, const QString& placeholder);

} // namespace tavolin
