// A receipt shown inside the program: the pages of a PDF, or an image decoded within bounds; a file of
// any other kind is only named, never handed to another program.
#pragma once

#include <QDialog>

namespace tavolin {

class AttachmentPreview : public QDialog {
    Q_OBJECT
public:
    AttachmentPreview(const QByteArray& data, const QString& name, QWidget* parent = nullptr);
    // What is shown: "pdf", "image" or "none".
    QString shownKind() const { return m_kind; }

private:
    QString m_kind;
};

} // namespace tavolin
