// The save dialog of the main window: opens for each export request, writes the file where the user
// chose and records the outcome on the export center.
#pragma once

#include <QFileDialog>
#include <QObject>
#include <QPointer>
class QWidget;

namespace tavolin {

class ExportCenter;

class ExportPresenter : public QObject {
    Q_OBJECT
public:
    // Applied once to the main window.
    explicit ExportPresenter(QWidget* window, ExportCenter& center);

    QFileDialog* dialog() const { return m_dialog; }
    // The place the user chose in the dialog: given the request's extension when the name lacks it (a
    // desktop's own dialog may not add it), after asking before replacing another file of that name.
    void choose(const QString& path);
    // Writes the pending request at `path` and records the outcome; the request is cleared, but for a
    // staged file whose write failed: it stays, and the dialog opens again for another place.
    void save(const QString& path);

Q_SIGNALS:
    // After each save, its outcome as recorded on the center: every failure is told, even one worded
    // as the previous.
    void saveFinished(const QString& message, bool failed);
    // After a successful save, where the file or folder now is.
    void saved(const QString& path);

private:
    void present();
    QWidget* m_window;
    ExportCenter& m_center;
    QPointer<QFileDialog> m_dialog;
};

} // namespace tavolin
