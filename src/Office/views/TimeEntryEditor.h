// The sheet of one time entry: task, client, start and end, hourly rate, notes and billable flag,
// written into the entry as they change; deleting asks first. A manual entry opened by the time screen
// and closed untouched goes away again.
#pragma once

#include "Office/views/OfficeViewSupport.h"

class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;

namespace tavolin {

class AmountField;
class GrowingTextField;
class PremiumPicker;
class TimeEntry;

class TimeEntryEditor : public OfficeEditor {
    Q_OBJECT
public:
    TimeEntryEditor(StoreContext& context, TimeEntry& entry, bool createdHere, QWidget* parent = nullptr);

    // The "Fin" picker's writing: the later of the start and the chosen moment; it ends a running entry.
    void setEnd(const QDateTime& end);
    void setStart(const QDateTime& start);
    void chooseClient(const std::optional<QUuid>& clientID);

    QLineEdit* titleField() const { return m_title; }
    PremiumPicker* clientPicker() const { return m_client; }
    QDateTimeEdit* startField() const { return m_start; }
    QDateTimeEdit* endField() const { return m_end; }
    AmountField* rateField() const { return m_rate; }
    GrowingTextField* notesField() const { return m_notes; }
    QCheckBox* billableToggle() const { return m_billable; }
    // The notice of an entry already invoiced; nullptr otherwise.
    QLabel* invoicedNotice() const { return m_invoiced; }

protected:
    QVariantList snapshot() const override;
    bool isBlank() const override;
    QString headerTitle() const override;
    QString headerSubtitle() const override;

private:
    TimeEntry& m_entry;
    QLineEdit* m_title;
    PremiumPicker* m_client;
    QDateTimeEdit* m_start;
    QDateTimeEdit* m_end;
    AmountField* m_rate;
    GrowingTextField* m_notes;
    QCheckBox* m_billable;
    QLabel* m_invoiced = nullptr;
};

} // namespace tavolin
