// The round delete, save and close buttons that end every editor's header.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

namespace tavolin {

class CircleIconButton;
struct EditBaseline;

class EditorToolbar : public QWidget {
    Q_OBJECT
public:
    // `deleteHelp` names the delete button ("Supprimer la tâche"); none for editors that cannot delete.
    explicit EditorToolbar(std::optional<QString> deleteHelp = {}, QWidget* parent = nullptr);

    CircleIconButton* deleteButton() const { return m_delete; }
    CircleIconButton* saveButton() const { return m_save; }
    CircleIconButton* closeButton() const { return m_close; }

    // Save is enabled exactly when the snapshot differs from the baseline and then `isValid` passes;
    // the validity test is not run while nothing has changed.
    void updateSave(
        const EditBaseline& baseline, const QVariantList& snapshot, const std::function<bool()>& isValid);

Q_SIGNALS:
    void deleteRequested();
    void saveRequested();
    void closeRequested();

private:
    CircleIconButton* m_delete = nullptr;
    CircleIconButton* m_save;
    CircleIconButton* m_close;
};

} // namespace tavolin
