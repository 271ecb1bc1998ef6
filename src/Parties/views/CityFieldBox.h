// The town field: a labelled text field that, for a French address, offers under it the towns of the
// postal code typed beside it, picked with the mouse or the keyboard.
#pragma once

#include "Parties/CityFieldState.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;

namespace tavolin {

class PremiumFieldBox;

class CityFieldBox : public QWidget {
    Q_OBJECT
public:
    // `directory` stands in for the shared directory (tests and previews); without it the field reads
    // the shared one once its background build has ended, and works as a plain field until then.
    CityFieldBox(const QString& label, const QString& city, const QString& postalCode, const QString& country,
        const QString& placeholder = {}, QWidget* parent = nullptr);
    ~CityFieldBox() override;

    void setDirectory(const PostalCodeDirectory* directory);
    QString city() const;
    void setCity(const QString& city);
    // The form's postal code changed: a single town fills a blank town, several open the list.
    void setPostalCode(const QString& postalCode);
    void setCountry(const QString& country);

    QLineEdit* lineEdit() const { return m_edit; }
    QStringList suggestions() const;
    bool isListShown() const;
    const CityFieldState& state() const { return m_state; }
    QWidget* listCard() const { return m_card; }

Q_SIGNALS:
    void cityEdited(const QString& city);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const PostalCodeDirectory* directory() const;
    void pick(const QString& town);
    void updateList();
    void placeList();

    PremiumFieldBox* m_box;
    QLineEdit* m_edit;
    QString m_postalCode;
    QString m_country;
    const PostalCodeDirectory* m_directory = nullptr;
    bool m_injected = false;
    CityFieldState m_state;
    QPointer<QWidget> m_card;
    QLabel* m_header = nullptr;
    QListWidget* m_list = nullptr;
};

} // namespace tavolin
