// The note under a date that lies in a closed period: the day the piece will be booked at instead.
#pragma once

#include "Foundation/Instant.h"

#include <QWidget>

class QLabel;

namespace tavolin {

class LateEntryNote : public QWidget {
    Q_OBJECT
public:
    explicit LateEntryNote(const Instant& bookingDate, QWidget* parent = nullptr);

    Instant bookingDate() const { return m_bookingDate; }
    void setBookingDate(const Instant& bookingDate);
    QString text() const;
    // The sentence for a booking day, in the interface language.
    static QString text(const Instant& bookingDate, const Calendar& calendar = Calendar::current());

private:
    Instant m_bookingDate;
    QLabel* m_text;
};

} // namespace tavolin
