// The sheet that previews a PDF made in memory, saves it where the user chooses and keeps a copy
// in a private sharing folder that the file manager can show, removed when the sheet closes.
#pragma once

#include "Documents/Rendering/PDFExport.h"
#include "Shell/ExportCenter.h"

#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;

namespace tavolin {

class ExportPresenter;
class PDFPreview;

class PDFExportSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 680;
    static constexpr int sheetHeight = 860;

    // What the header says under "Aperçu" and its colour: the file name in red unless told otherwise.
    struct Heading {
        std::optional<QString> subtitle;
        std::optional<QColor> color;
    };

    explicit PDFExportSheet(PDFExport exported, QWidget* parent = nullptr, const Heading& heading = {});
    ~PDFExportSheet() override;

    // Opens the sheet for a rendered PDF, or tells the user why the PDF could not be made.
    static void present(QWidget* parent, const std::expected<PDFExport, RenderError>& exported);

    const PDFExport& exported() const { return m_export; }
    // The outcome of the last save: the message and whether it was a failure.
    const std::optional<QString>& message() const { return m_message; }
    bool failed() const { return m_failed; }
    // The copy in the sharing folder, while written.
    const std::optional<QString>& sharedPath() const { return m_sharedPath; }

    // Asks where to save (through the sheet's own save dialog).
    void save();
    // Writes the sharing copy; its button shows once it exists.
    void shareFile();
    // Shows the folder of the sharing copy in the file manager.
    void showSharedFile();

    PDFPreview* preview() const { return m_preview; }
    QPushButton* exportButton() const { return m_exportButton; }
    QPushButton* showInFolderButton() const { return m_showButton; }
    ExportPresenter* presenter() const { return m_presenter; }
    QLabel* messageLabel() const { return m_messageLabel; }

protected:
    // Shows why there are no pages instead of the preview; nothing can then be saved or shown.
    void showRenderFailure(const QString& reason);

private:
    void showMessage();
    void setMessage(const QString& text, bool failed);
    void removeSharedFile();

    PDFExport m_export;
    ExportCenter m_center; // the sheet's own road out, so that its save dialog opens over it
    ExportPresenter* m_presenter;
    std::optional<QString> m_message;
    bool m_failed = false;
    std::optional<QString> m_sharedPath;
    PDFPreview* m_preview;
    QWidget* m_previewHolder;
    QPushButton* m_exportButton;
    QPushButton* m_showButton;
    QLabel* m_messageLabel;
};

} // namespace tavolin
