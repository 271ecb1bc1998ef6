// Every sheet and every section, as a keyboard and screen-reader user meets it: each control that takes
// the focus has a name a screen reader says (read as the accessibility bridge reads it), Tab reaches
// each of them, and a field that turns under the wheel keeps its value when the wheel passes over it
// without the focus.
#include "App/MainWindow.h"
#include "App/RootView.h"
#include "BusinessUnderWay.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DocumentKind.h"
#include "Foundation/LegalForm.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "SheetKinds.h"
#include "Shell/AppNavigation.h"
#include "ShellFakes.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/SpringValue.h"
#include "UserInput.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <gtest/gtest.h>
#include <memory>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

QString described(const QWidget* widget)
{
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty()) text += u" «" + widget->objectName() + u'»';
    if (const auto* line = qobject_cast<const QLineEdit*>(widget); line && !line->placeholderText().isEmpty())
        text += u" showing «" + line->placeholderText() + u'»';
    return text;
}

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name).trimmed() : QString();
}

// The controls of `window` that Tab stops at and that have no name for a screen reader.
QStringList unnamed(QWidget* window)
{
    QStringList found;
    for (QWidget* stop : tabOrder(window)) {
        if (stop->window() != window || !stop->isVisible()) continue;
        // A spin box's or combo box's line is read as the box.
        QWidget* read = stop;
        if (QWidget* owner = stop->parentWidget();
            owner && (qobject_cast<QAbstractSpinBox*>(owner) || qobject_cast<QComboBox*>(owner)))
            read = owner;
        // A combo box is named by its caption, never by the choice it shows.
        const bool byValue = qobject_cast<QComboBox*>(read) && read->accessibleName().isEmpty();
        if (byValue || accessibleName(read).isEmpty()) found.append(described(read));
    }
    return found;
}

// The fields under a caption not named by it, and the boxes whose fields share one name (two lines
// of an address both read as « Adresse »).
QStringList namedOtherwiseThanShown(QWidget* window)
{
    QStringList found;
    const QList<QWidget*> stops = tabOrder(window);
    for (PremiumFieldBox* box : window->findChildren<PremiumFieldBox*>()) {
        const QString caption = box->caption()->text().trimmed();
        if (box->window() != window || !box->isVisible() || caption.isEmpty()) continue;
        QStringList names;
        for (QWidget* stop : stops) {
            if (!box->isAncestorOf(stop) || !stop->isVisible()) continue;
            // A button beside the field says its own action.
            if (const auto* button = qobject_cast<QAbstractButton*>(stop);
                button && (!button->text().isEmpty() || !button->toolTip().isEmpty()))
                continue;
            QWidget* read = stop;
            if (QWidget* owner = stop->parentWidget();
                owner && (qobject_cast<QAbstractSpinBox*>(owner) || qobject_cast<QComboBox*>(owner)))
                read = owner;
            names.append(accessibleName(read));
        }
        if (names.isEmpty()) continue;
        if (names.first() != caption) found.append(u"«" + names.first() + u"» under «" + caption + u'»');
        if (QSet<QString>(names.cbegin(), names.cend()).size() != names.size())
            found.append(u"«" + caption + u"» naming " + names.join(u", "));
    }
    return found;
}

// The rows of the lists of `window` that a screen reader reads as nothing.
QStringList unnamedRows(QWidget* window)
{
    QStringList found;
    for (QAbstractItemView* list : window->findChildren<QAbstractItemView*>()) {
        if (list->window() != window || !list->isVisible() || !list->model()) continue;
        const QAbstractItemModel& model = *list->model();
        for (int row = 0; row < model.rowCount(list->rootIndex()); ++row) {
            const QModelIndex index = model.index(row, 0, list->rootIndex());
            if (index.data(Qt::AccessibleTextRole).toString().trimmed().isEmpty()
                && index.data(Qt::DisplayRole).toString().trimmed().isEmpty())
                found.append(described(list) + u" row " + QString::number(row));
        }
    }
    return found;
}

// The window itself: a sheet is read by its name before anything in it.
QStringList unnamedWindow(QWidget* window)
{
    return accessibleName(window).isEmpty() ? QStringList{described(window)} : QStringList();
}

QString valueOf(QWidget* field)
{
    if (auto* box = qobject_cast<QComboBox*>(field)) return QString::number(box->currentIndex());
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) return spin->text();
    return QString();
}

// The fields of `window` whose value the wheel changed while the pointer only passed over them.
QStringList turnedByTheWheel(QWidget* window)
{
    QStringList turned;
    QList<QWidget*> fields;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() == window && widget->isVisible() && widget->isEnabled()
            && (qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget))
            && !widget->visibleRegion().isEmpty())
            fields.append(widget);
    }
    for (QWidget* field : std::as_const(fields)) {
        if (field->hasFocus()) window->setFocus();
        const QString before = valueOf(field);
        QWidget* under = field->findChild<QLineEdit*>() ? field->findChild<QLineEdit*>() : field;
        const QRect seen = under->visibleRegion().boundingRect();
        if (seen.isEmpty()) continue;
        wheelOver(under, 3, seen.center());
        if (valueOf(field) != before) turned.append(described(field));
    }
    return turned;
}

// The stops Tab never reached from the first one, within three rounds (a date field takes a press
// per part).
QStringList unreachedByTab(QWidget* window)
{
    const QList<QWidget*> stops = tabOrder(window);
    if (stops.isEmpty()) return {};
    stops.first()->setFocus(Qt::TabFocusReason);

    QApplication::processEvents();
    QList<QWidget*> reached{QApplication::focusWidget()};
    for (qsizetype press = 0; press < 3 * stops.size(); ++press) {
        pressKey(Qt::Key_Tab);
        if (QWidget* focus = QApplication::focusWidget(); focus && !reached.contains(focus))
            reached.append(focus);
    }
    QStringList missed;
    for (QWidget* stop : stops)
        if (stop->isVisible() && !reached.contains(stop)) missed.append(described(stop));
    return missed;
}

void settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    spin(30);
}

} // namespace

TEST(ReachableControls, EverySheetsControlsAreNamedReachedWithTabAndKeepTheirValueUnderThePassingWheel)
{
    SpringValue::setAnimationsEnabled(false);
    AppLanguage::Override french(AppLanguage::french);
    for (const SheetKind& kind : sheetKinds()) {
        SCOPED_TRACE(kind.name);
        auto context = StoreContext::inMemory();
        context->create<Company>();
        QWidget window;
        window.resize(1366, 768);
        window.show();
        std::unique_ptr<QDialog> sheet(kind.open(*context, &window));
        ASSERT_TRUE(showActive(*sheet));
        QApplication::processEvents();
        EXPECT_EQ(unnamedWindow(sheet.get()), QStringList());
        EXPECT_EQ(unnamed(sheet.get()), QStringList());
        EXPECT_EQ(namedOtherwiseThanShown(sheet.get()), QStringList());
        EXPECT_EQ(unreachedByTab(sheet.get()), QStringList());
        EXPECT_EQ(turnedByTheWheel(sheet.get()), QStringList());
        sheet->done(QDialog::Rejected);
        context->rollback();
    }
}

TEST(ReachableControls, EverySectionsControlsAreNamedAndKeepTheirValueUnderThePassingWheel)
{
    SpringValue::setAnimationsEnabled(false);
    AppLanguage::Override french(AppLanguage::french);
    // Each legal form shows screens of its own (the books and the accountant's export of a company).
    for (const LegalForm form : allCases<LegalForm>()) {
        SCOPED_TRACE(rawValue(form).toStdString());
        ProgramOnFile program;
        fillBusinessUnderWay(program.context());
        program.context().fetch<Company>().first()->setLegalFormRaw(rawValue(form));
        ASSERT_TRUE(program.context().save());
        program.app->showMainWindow();
        MainWindow& window = *program.app->window();
        window.rootView()->animateSections = false;
        window.resize(1366, 768);
        ASSERT_TRUE(showActive(window));
        for (const AppSection section : allCases<AppSection>()) {
            SCOPED_TRACE(rawValue(section).toStdString());
            program.app->navigation()->setSection(section);
            settle();
            EXPECT_EQ(unnamed(&window), QStringList());
            EXPECT_EQ(namedOtherwiseThanShown(&window), QStringList());
            EXPECT_EQ(unnamedRows(&window), QStringList());
            EXPECT_EQ(turnedByTheWheel(&window), QStringList());
        }
    }
    ProgramOnFile program;
    fillBusinessUnderWay(program.context());
    ASSERT_TRUE(program.context().save());
    program.app->showMainWindow();
    MainWindow& window = *program.app->window();
    window.rootView()->animateSections = false;
    window.resize(1366, 768);
    ASSERT_TRUE(showActive(window));
    // A new draft's editor, and an issued document's screen.
    for (const auto& [section, kind] : {std::pair(AppSection::invoices, DocumentKind::invoice),
             std::pair(AppSection::quotes, DocumentKind::quote)}) {
        SCOPED_TRACE(rawValue(kind).toStdString());
        program.app->navigation()->setSection(section);
        program.app->navigation()->setPendingNewDocument(kind);
        settle();
        ASSERT_TRUE(waitUntil([&] {
            for (const QLineEdit* line : window.findChildren<QLineEdit*>())
                if (line->placeholderText() == u"Désignation" && line->isVisible()) return true;
            return false;
        })) << "the draft's editor on screen";
        EXPECT_EQ(unnamed(&window), QStringList());
        EXPECT_EQ(turnedByTheWheel(&window), QStringList());
    }
    const QList<Document*> issued = program.context().fetch<Document>(
        [](const Document& document) { return document.kindRaw() == u"invoice"; });
    ASSERT_FALSE(issued.isEmpty());
    // What the company needs to issue.
    Company* company = program.context().fetch<Company>().first();
    company->setSiren(QStringLiteral("123456789"));
    company->setAddressLine1(QStringLiteral("3 rue des Lilas"));
    company->setPostalCode(QStringLiteral("69001"));
    company->setCity(QStringLiteral("Lyon"));
    issued.first()->client()->setAddressLine1(QStringLiteral("2 place du Marché"));
    issued.first()->client()->setPostalCode(QStringLiteral("59000"));
    ASSERT_TRUE(DocumentWorkflow::issue(*issued.first(), Instant::now(), program.context()));
    ASSERT_TRUE(program.context().save());
    program.app->navigation()->setSection(
        issued.first()->kindRaw() == u"quote" ? AppSection::quotes : AppSection::invoices);
    program.app->navigation()->setSelectedDocumentID(issued.first()->id());
    settle();
    EXPECT_EQ(unnamed(&window), QStringList());
}
