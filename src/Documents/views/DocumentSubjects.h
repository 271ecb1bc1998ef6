// The saved document subjects beside the editor's subject field: the "Objets" menu and the sheet
// that manages the list.
#pragma once

#include <QDialog>
#include <QToolButton>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace tavolin {

class StoreContext;

class DocumentSubjectsMenu : public QToolButton {
    Q_OBJECT
public:
    DocumentSubjectsMenu(StoreContext* context, std::function<QString()> title,
        std::function<void(const QString&)> pick, std::function<void()> manage, QWidget* parent = nullptr);

    // The entries as they are now (subjects, then the two commands).
    void fillMenu();

private:
    StoreContext* m_context;
    std::function<QString()> m_title;
    std::function<void(const QString&)> m_pick;
    std::function<void()> m_manage;
};

class DocumentSubjectsSheet : public QDialog {
    Q_OBJECT
public:
    explicit DocumentSubjectsSheet(StoreContext* context, QWidget* parent = nullptr);

    QLineEdit* newSubjectField() const { return m_newSubject; }
    QPushButton* addButton() const { return m_add; }
    QList<QLineEdit*> rowFields() const { return m_rowFields; }
    // Saves the list and closes; a failed save is shown and the sheet stays.
    void closeSheet();

protected:
    void reject() override;

private:
    void addSubject();
    void refreshAddRow();
    void rebuildRows();
    void showRows();

    StoreContext* m_context;
    QLineEdit* m_newSubject;
    QPushButton* m_add;
    QLabel* m_duplicate;
    QLabel* m_error;
    QVBoxLayout* m_rows;
    QList<QLineEdit*> m_rowFields;
};

} // namespace tavolin
