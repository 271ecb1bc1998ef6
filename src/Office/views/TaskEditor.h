// The sheet of one task: title, details, web link, due date, importance and completion, written into
// the task as they are typed; "Enregistrer" and "Fermer" both save, the bin deletes after asking.
#pragma once

#include "Office/views/OfficeViewSupport.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;

namespace tavolin {

class GrowingTextField;
class TaskItem;

class TaskEditor : public OfficeEditor {
    Q_OBJECT
public:
    TaskEditor(StoreContext& context, TaskItem& task, QWidget* parent = nullptr);

    QLineEdit* titleField() const { return m_title; }
    GrowingTextField* detailsField() const { return m_details; }
    QLineEdit* linkField() const { return m_link; }
    QCheckBox* dueToggle() const { return m_hasDue; }
    QDateEdit* duePicker() const { return m_due; }
    QCheckBox* importantToggle() const { return m_important; }
    QCheckBox* doneToggle() const { return m_done; }

protected:
    QVariantList snapshot() const override;
    bool isValid() const override;
    QString headerTitle() const override;

private:
    void setHasDueDate(bool on);

    TaskItem& m_task;
    QLineEdit* m_title;
    GrowingTextField* m_details;
    QLineEdit* m_link;
    QCheckBox* m_hasDue;
    QDateEdit* m_due;
    QCheckBox* m_important;
    QCheckBox* m_done;
};

} // namespace tavolin
