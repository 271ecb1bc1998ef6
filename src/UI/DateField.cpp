#include "UI/DateField.h"

#include "Foundation/AppLanguage.h"
#include "Foundation/Localization.h"
#include "Foundation/Trimming.h"
#include "UI/KeyboardAccess.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolTip>

namespace tavolin {

namespace {

constexpr int refusalShownMilliseconds = 8000;
constexpr int noteWidth = 360;
constexpr int noteInset = 6;

bool isSeparator(QChar character)
{
    return character.isPunct() || character.isSymbol() || character == u' ';
}

// The language's short date with the year in full ("05.03.2026", "5/3/2026"), as the lists and the
// printed pages show it: German and Spanish write two digits there, which read as another century.
QString fullYearDateFormat(const QLocale& locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QString full;
    bool quoted = false;
    for (qsizetype index = 0; index < format.size(); ++index) {
        const QChar character = format[index];
        if (character == u'\'') quoted = !quoted;
        if (quoted || character != u'y') {
            full.append(character);
            continue;
        }
        while (index + 1 < format.size() && format[index + 1] == u'y')
            ++index;
        full.append(QStringLiteral("yyyy"));
    }
    return full;
}

bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
        || key == Qt::Key_AltGr || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

} // namespace

DateTyping::DateTyping(QDateTimeEdit& field, QLineEdit& line)
    : m_field(field)
    , m_line(line)
{
    // The program's language, not the system's, orders the parts of a field its caller did not set.
    const QLocale locale = AppLanguage::current().locale();
    const bool withTime = m_field.displayedSections() & QDateTimeEdit::TimeSections_Mask;
    m_field.setLocale(locale);
    m_field.setDisplayFormat(fullYearDateFormat(locale) + (withTime ? QStringLiteral(" HH:mm") : QString()));
    // A click on the field lands on its line, which the field's own mouse handler never sees.
    m_line.installEventFilter(this);
    m_noteTimer.setSingleShot(true);
    connect(&m_noteTimer, &QTimer::timeout, this, [this] {
        if (m_note) m_note->hide();
        describeError(&m_field, QString());
    });
}

// The typed parts of the field's first `sections` sections (all of them by default): seconds and the
// half of the day are not typed.
QList<DatePart> DateTyping::parts(int sections) const
{
    QList<DatePart> parts;
    const int count = sections < 0 ? m_field.sectionCount() : std::min(sections, m_field.sectionCount());
    for (int index = 0; index < count; ++index) {
        switch (m_field.sectionAt(index)) {
        case QDateTimeEdit::DaySection:
            parts.append(DatePart::day);
            break;
        case QDateTimeEdit::MonthSection:
            parts.append(DatePart::month);
            break;
        case QDateTimeEdit::YearSection:
            parts.append(DatePart::year);
            break;
        case QDateTimeEdit::HourSection:
            parts.append(DatePart::hour);
            break;
        case QDateTimeEdit::MinuteSection:
            parts.append(DatePart::minute);
            break;
        default:
            break;
        }
    }
    return parts;
}

std::expected<DateEntryReading, DateTyping::Refusal> DateTyping::reading() const
{
    const auto read = readDateEntry(m_typed.value_or(QString()), parts(), m_firstPart, m_before);
    if (!read) {
        switch (read.error()) {
        case DateEntryError::ambiguous:
            return std::unexpected(Refusal::ambiguous);
        case DateEntryError::skippedTime:
            return std::unexpected(Refusal::skippedTime);
        case DateEntryError::notADate:
            break;
        }
        return std::unexpected(Refusal::notADate);
    }
    // The field would bring a day outside its range to the nearest one it allows.
    if (read->value < m_field.minimumDateTime() || read->value > m_field.maximumDateTime())
        return std::unexpected(Refusal::outOfRange);
    return *read;
}

QString DateTyping::text(const QDateTime& value) const
{
    return m_field.locale().toString(value, m_field.displayFormat());
}

void DateTyping::show(const QDateTime& value)
{
    if (m_field.dateTime() != value) m_field.setDateTime(value);
    const QString shown = m_typed ? *m_typed : text(value);
    // The spin box would read the typing on its own, through the line's signals and its validator,
    // and bring it to a day it allows ("31/02" to "28/02").
    const QSignalBlocker blocker(&m_line);
    const QValidator* validator = m_line.validator();
    m_line.setValidator(nullptr);
    if (m_line.text() != shown) m_line.setText(shown);
    m_line.setValidator(validator);
    if (m_typed) m_line.setCursorPosition(int(shown.size()));
}

void DateTyping::follow()
{
    const auto read = reading();
    show(read && read->whole ? read->value : m_before);
}

bool DateTyping::isTypingKey(const QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const int key = event->key();
    const QString text = event->text();
    return isModifier(key) || key == Qt::Key_Escape || key == Qt::Key_Backspace
        || (text.size() == 1 && text.front().isPrint());
}

void DateTyping::start()
{
    m_before = m_field.dateTime();
    m_firstPart = m_partChosen ? parts(m_field.currentSectionIndex()).size() : 0;
    m_typed = QString();
    m_refusal.clear();
    if (m_note) m_note->hide();
    // A click anywhere else ends the typing before it reaches its target: a button that takes no focus
    // (a sheet's confirm button) then reads the typed date.
    qApp->installEventFilter(this);
}

bool DateTyping::keyPress(QKeyEvent* event)
{
    if (m_field.isReadOnly()) return false;
    const QString text = event->text();
    const bool printable = text.size() == 1 && text.front().isPrint();
    const bool digit = printable && text.front() >= u'0' && text.front() <= u'9';
    const int key = event->key();
    if (!m_typed) {
        if (!digit || !isTypingKey(event)) {
            // The user picks a part with the keyboard: the next typing starts there.
            if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End
                || (printable && isSeparator(text.front())))
                m_partChosen = true;
            return false;
        }
        start();
    }
    if (isModifier(key)) return true;
    if (key == Qt::Key_Escape) {
        // Escape takes the typing back, and only that: the sheet stays open.
        qApp->removeEventFilter(this);
        m_typed.reset();
        show(m_before);
        event->accept();
        return true;
    }
    if (key == Qt::Key_Backspace) {
        m_typed->chop(1);
        follow();
        event->accept();
        return true;
    }
    if (printable && isTypingKey(event)) {
        if (digit || isSeparator(text.front())) {
            m_typed->append(text);
            follow();
        }
        // A letter has no place in a date.
        event->accept();
        return true;
    }
    finish();
    return false;
}

void DateTyping::finish()
{
    if (!m_typed) return;
    qApp->removeEventFilter(this);
    const QString typed = *m_typed;
    const auto read = reading();
    m_typed.reset();
    const QDateTime value = read ? read->value : m_before;
    show(value);
    // The typing ends on the last part: a Tab then leaves the field.
    m_field.setCurrentSectionIndex(m_field.sectionCount() - 1);
    if (read || trimmedWhitespace(typed).isEmpty()) {
        m_refusal.clear();
        return;
    }
    m_refusal = refusalText(read.error(), typed, text(value));
    showRefusal();
}

// A note under the field rather than a tooltip: the click that left the field would close a tooltip
// before it could be read.
void DateTyping::showRefusal()
{
    QWidget* window = m_field.window();
    if (!m_note || m_note->parentWidget() != window) {
        delete m_note;
        m_note = new QLabel(window);
        m_note->setObjectName(QStringLiteral("dateRefusalNote"));
        m_note->setWordWrap(true);
        m_note->setFrameShape(QFrame::StyledPanel);
        m_note->setPalette(QToolTip::palette());
        m_note->setAutoFillBackground(true);
        m_note->setMargin(6);
    }
    m_note->setText(m_refusal);
    describeError(&m_field, m_refusal);
    m_note->setFixedWidth(std::min(noteWidth, window->width() - 2 * noteInset));
    m_note->setFixedHeight(m_note->heightForWidth(m_note->width()));
    const QPoint below = m_field.mapTo(window, QPoint(0, m_field.height() + noteInset));
    const int x = std::clamp(
        below.x(), noteInset, std::max(noteInset, window->width() - m_note->width() - noteInset));
    const int y = below.y() + m_note->height() <= window->height() - noteInset
        ? below.y()
        : m_field.mapTo(window, QPoint()).y() - noteInset - m_note->height();
    m_note->move(x, std::max(0, y));
    m_note->raise();
    m_note->show();
    m_noteTimer.start(refusalShownMilliseconds);
}

void DateTyping::focusIn()
{
    m_partChosen = false;
}

void DateTyping::shortcutOverride(QKeyEvent* event)
{
    if (!m_typed) return;
    if (isTypingKey(event)) {
        // Digits and separators are the typing's, whatever shortcut they might also be.
        event->accept();
        return;
    }
    finish();
}

bool DateTyping::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_line) {
        const auto type = event->type();
        if (m_typed && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            && watched->isWidgetType() && watched != &m_field)
            finish();
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        finish();
        m_partChosen = false;
        break;
    case QEvent::MouseButtonRelease:
        // Wherever the click fell, typing starts at the first part; showing it selected says so.
        if (!m_field.isReadOnly() && m_field.sectionCount() > 0)
            m_field.setSelectedSection(m_field.sectionAt(0));
        break;
    default:
        break;
    }
    return false;
}

QString DateTyping::refusalText(Refusal refusal, const QString& typed, const QString& kept)
{
    switch (refusal) {
    case Refusal::ambiguous:
        return L("« %1 » est incomplet ou se lit de plusieurs façons : séparez le jour, le mois et l'année "
                 "par « / ». La date reste le %2.")
            .arg(trimmedWhitespace(typed), kept);
    case Refusal::notADate:
        return L("« %1 » n'est pas une date : la date reste le %2.").arg(trimmedWhitespace(typed), kept);
    case Refusal::skippedTime:
        return L(
            "« %1 » n'existe pas : les horloges sautent cette heure-là au passage à l'heure d'été. La date "
            "reste le %2.")
            .arg(trimmedWhitespace(typed), kept);
    case Refusal::outOfRange:
        return L("« %1 » est en dehors des dates permises ici : la date reste le %2.")
            .arg(trimmedWhitespace(typed), kept);
    }
    return {};
}

} // namespace tavolin
