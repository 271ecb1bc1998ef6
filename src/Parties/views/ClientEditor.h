// The client form, in a sheet: every field writes straight into the client; "Enregistrer" saves,
// "Fermer" saves too, deleting a client that this opening created and left without a name.
#pragma once

#include "Parties/ClientForm.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QCheckBox;
class QVBoxLayout;

namespace tavolin {

class CircleIconButton;
class CityFieldBox;
class Client;
class ClientPhotoCard;
class PremiumFieldBox;
class StoreContext;

class ClientEditor : public QDialog {
    Q_OBJECT
public:
    static constexpr QSize macSize{640, 720};

    // `createdHere`: the caller made this client for this opening of the form (a new client).
    ClientEditor(StoreContext& context, Client& client, bool createdHere, QWidget* parent = nullptr);

    bool canSave() const;
    QString headerTitle() const;
    void save();
    // "Fermer": deletes a blank client made for this opening; keeps an existing one and shows what is
    // missing.
    void closeForm();
    ClientPhotoCard* photoCard() const { return m_photoCard; }
    CityFieldBox* cityField() const { return m_city; }
    QLineEdit* field(const QString& name) const;
    QLabel* missingNote() const { return m_missing; }
    QLabel* countryNote() const { return m_countryNote; }
    CircleIconButton* saveButton() const { return m_saveButton; }
    bool clientWasDeleted() const { return m_deleted; }

    void reject() override { closeForm(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void finish();
    void buildHeader();
    void refresh();
    QLineEdit* addLine(const QString& name, const QString& placeholder, const QString& value,
        std::function<void(const QString&)> write);

    StoreContext& m_context;
    Client& m_client;
    bool m_createdHere;
    bool m_deleted = false;
    std::optional<ClientFormFields> m_baseline;
    QVBoxLayout* m_root;
    QWidget* m_header = nullptr;
    CircleIconButton* m_saveButton = nullptr;
    QHash<QString, QLineEdit*> m_fields;
    PremiumFieldBox* m_nameBox;
    QWidget* m_identifiers;
    ClientPhotoCard* m_photoCard;
    CityFieldBox* m_city;
    QLabel* m_missing;
    QLabel* m_countryNote = nullptr;
};

} // namespace tavolin
