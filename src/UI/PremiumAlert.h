// The confirmation alerts: one alert center per window, the card it shows over the whole window
// (or over the asking dialog), and the object through which a screen asks.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <optional>

namespace tavolin {

class SpringValue;

struct PremiumAlertRequest {
    QUuid id; // the asking alert's identity: every request of one alert carries the same id
    QString title;
    std::optional<QString> message;
    QString confirmTitle;
    bool destructive = false;
    QString icon;
    std::function<void()> confirm;
    std::function<void()> cancel;
    bool showsCancel = true;
    QString cancelTitle; // "Annuler" when empty
};

// The request on show in one window and that window.
class PremiumAlertCenter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    const std::optional<PremiumAlertRequest>& current() const { return m_current; }
    void setCurrent(const PremiumAlertRequest& request);
    void clear();
    QWidget* windowID() const { return m_window; }
    void setWindowID(QWidget* window);

Q_SIGNALS:
    void currentChanged();
    void windowIDChanged();

private:
    std::optional<PremiumAlertRequest> m_current;
    QPointer<QWidget> m_window;
};

// A capsule button of the card: filled gradient when prominent, a faint wash otherwise.
class AlertButton : public QAbstractButton {
    Q_OBJECT
public:
    AlertButton(const QString& text, const QColor& color, bool prominent, QWidget* parent = nullptr);
    bool prominent() const { return m_prominent; }
    bool hovering() const { return m_hovering; }
    qreal currentScale() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QColor m_color;
    bool m_prominent;
    bool m_hovering = false;
};

// The dimmed backdrop and the 330-point card of one request, covering `over`. Return confirms unless
// the action is destructive; Escape cancels when there is a cancel button; a click on the backdrop
// does nothing.
class PremiumAlertCard : public QWidget {
    Q_OBJECT
public:
    PremiumAlertCard(const PremiumAlertRequest& request, QWidget* over);
    ~PremiumAlertCard() override;

    const PremiumAlertRequest& request() const { return m_request; }
    QWidget* panel() const { return m_panel; }
    AlertButton* confirmButton() const { return m_confirm; }
    AlertButton* cancelButton() const { return m_cancel; }
    QColor backdropColor() const;
    QColor tint() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void place();
    PremiumAlertRequest m_request;
    QWidget* m_panel;
    AlertButton* m_confirm;
    AlertButton* m_cancel = nullptr;
    QPointer<QWidget> m_previousFocus;
};

// Installed once on a window's root widget: owns the window's center and shows its current card over
// the whole root.
class PremiumAlertHost : public QObject {
    Q_OBJECT
public:
    static PremiumAlertHost* install(QWidget* root);
    // The host of the nearest root above `view`, across dialogs into their parent windows; none outside.
    static PremiumAlertHost* find(const QWidget* view);

    PremiumAlertCenter& center() { return m_center; }
    QWidget* root() const { return m_root; }
    PremiumAlertCard* card() const { return m_card; }

private:
    explicit PremiumAlertHost(QWidget* root);
    void showCurrent();
    QWidget* m_root;
    PremiumAlertCenter m_center;
    QPointer<PremiumAlertCard> m_card;
    std::optional<QUuid> m_shownID;
};

// What a screen attaches to the view that asks. Setting `presented` to true asks: the request goes to
// the window's host when the view lives in the host's window, else the card is drawn over the view's
// own window (a dialog). Either button sets `presented` back to false; confirming runs the action first.
class PremiumAlertModifier : public QObject {
    Q_OBJECT
public:
    PremiumAlertModifier(QWidget* view, const QString& title, std::optional<QString> message,
        const QString& confirmTitle, bool destructive, const QString& icon, bool showsCancel,
        std::function<void()> action);
    ~PremiumAlertModifier() override;

    QUuid id() const { return m_id; }
    bool isPresented() const { return m_presented; }
    void setPresented(bool presented);
    // The second button's word, for an alert whose other choice is no cancelling ("OK").
    void setCancelTitle(const QString& title) { m_cancelTitle = title; }
    PremiumAlertRequest request();
    // The card drawn in place, when the request did not go to a host.
    PremiumAlertCard* inPlaceCard() const { return m_inPlace; }

Q_SIGNALS:
    void presentedChanged(bool presented);

private:
    bool routesToHost(PremiumAlertHost* host) const;
    void withdraw();
    QPointer<QWidget> m_view;
    QString m_title;
    std::optional<QString> m_message;
    QString m_confirmTitle;
    bool m_destructive;
    QString m_icon;
    bool m_showsCancel;
    QString m_cancelTitle;
    std::function<void()> m_action;
    QUuid m_id = QUuid::createUuid();
    bool m_presented = false;
    QPointer<PremiumAlertHost> m_host;
    QPointer<PremiumAlertCard> m_inPlace;
};

// premiumAlert(view, ...): the alert of `view`, owned by it.
PremiumAlertModifier* premiumAlert(QWidget* view, const QString& title, std::optional<QString> message,
    const QString& confirmTitle, bool destructive, const QString& icon, bool showsCancel,
    std::function<void()> action);
// A warning with a single "OK" for a failure the user can only take note of; the alert goes once
// dismissed.
void showFailure(QWidget* view, const QString& title, const QString& message);
// premiumAlertHost(root): installs the window's host once.
PremiumAlertHost* premiumAlertHost(QWidget* root);

} // namespace tavolin
