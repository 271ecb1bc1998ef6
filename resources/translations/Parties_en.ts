<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 client(s)</source>
            <translation>%1 client(s)</translation>
        </message>
        <message>
            <source>%1 communes</source>
            <translation>%1 towns</translation>
        </message>
        <message>
            <source>%1 contact(s)</source>
            <translation>%1 contact(s)</translation>
        </message>
        <message>
            <source>%1 document(s)</source>
            <translation>%1 document(s)</translation>
        </message>
        <message>
            <source>%1 ou %2</source>
            <translation>%1 or %2</translation>
        </message>
        <message>
            <source>%1 prestations</source>
            <translation>%1 services</translation>
        </message>
        <message>
            <source>0 prestation</source>
            <translation>0 services</translation>
        </message>
        <message>
            <source>1 prestation</source>
            <translation>1 service</translation>
        </message>
        <message>
            <source>Accompagnement personnalisé, en visio ou sur place</source>
            <translation>Personalised support, by video call or on site</translation>
        </message>
        <message>
            <source>Adresse</source>
            <translation>Address</translation>
        </message>
        <message>
            <source>Aller-retour jusqu'au lieu d'intervention</source>
            <translation>Return trip to the work site</translation>
        </message>
        <message>
            <source>Assistance informatique</source>
            <translation>IT support</translation>
        </message>
        <message>
            <source>Atelier collectif</source>
            <translation>Group workshop</translation>
        </message>
        <message>
            <source>Audit</source>
            <translation>Audit</translation>
        </message>
        <message>
            <source>Commune du code postal</source>
            <translation>Town for this postcode</translation>
        </message>
        <message>
            <source>Conception, développement et tests</source>
            <translation>Design, development and testing</translation>
        </message>
        <message>
            <source>Conseil</source>
            <translation>Consulting</translation>
        </message>
        <message>
            <source>Conseil et formation</source>
            <translation>Consulting and training</translation>
        </message>
        <message>
            <source>Création de site vitrine</source>
            <translation>Showcase website</translation>
        </message>
        <message>
            <source>Création et contenus</source>
            <translation>Design and content</translation>
        </message>
        <message>
            <source>Dépannage et installation, à distance ou sur place</source>
            <translation>Troubleshooting and installation, remotely or on site</translation>
        </message>
        <message>
            <source>Développement d'application</source>
            <translation>App development</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>Environ 1 000 mots, relu et optimisé pour le référencement</source>
            <translation>About 1,000 words, proofread and optimised for search engines</translation>
        </message>
        <message>
            <source>Fiche, captures, envoi et suivi de la vérification</source>
            <translation>Listing, screenshots, submission and review follow-up</translation>
        </message>
        <message>
            <source>Fichier PDF et ePub</source>
            <translation>PDF and ePub file</translation>
        </message>
        <message>
            <source>Formation</source>
            <translation>Training</translation>
        </message>
        <message>
            <source>Frais de déplacement</source>
            <translation>Travel expenses</translation>
        </message>
        <message>
            <source>Frais kilométriques</source>
            <translation>Mileage</translation>
        </message>
        <message>
            <source>Image illisible : choisissez un fichier %1 (les photos HEIC ne sont pas lues).</source>
            <translation>Unreadable image: choose a %1 file (HEIC photos cannot be read).</translation>
        </message>
        <message>
            <source>Indiquez la raison sociale du client.</source>
            <translation>Enter the client's company name.</translation>
        </message>
        <message>
            <source>Indiquez le libellé de la prestation.</source>
            <translation>Enter the name of the service.</translation>
        </message>
        <message>
            <source>Indiquez le nom et le prénom du client.</source>
            <translation>Enter the client's first and last name.</translation>
        </message>
        <message>
            <source>Indiquez un nom ou un organisme.</source>
            <translation>Enter a name or an organisation.</translation>
        </message>
        <message>
            <source>Informatique et web</source>
            <translation>IT and web</translation>
        </message>
        <message>
            <source>Interface d'application ou de site</source>
            <translation>App or website interface</translation>
        </message>
        <message>
            <source>Intervention</source>
            <translation>Call-out</translation>
        </message>
        <message>
            <source>Jusqu'à 5 pages, mise en ligne comprise</source>
            <translation>Up to 5 pages, going live included</translation>
        </message>
        <message>
            <source>Jusqu'à 8 personnes</source>
            <translation>Up to 8 people</translation>
        </message>
        <message>
            <source>Licence d'utilisation pour un poste</source>
            <translation>Licence for one workstation</translation>
        </message>
        <message>
            <source>Licence de logiciel</source>
            <translation>Software licence</translation>
        </message>
        <message>
            <source>Livre numérique</source>
            <translation>E-book</translation>
        </message>
        <message>
            <source>Logo entier</source>
            <translation>Whole logo</translation>
        </message>
        <message>
            <source>Logo et identité visuelle</source>
            <translation>Logo and visual identity</translation>
        </message>
        <message>
            <source>Main-d'œuvre sur place</source>
            <translation>Labour on site</translation>
        </message>
        <message>
            <source>Maintenance mensuelle</source>
            <translation>Monthly maintenance</translation>
        </message>
        <message>
            <source>Maquette d'écran</source>
            <translation>Screen mock-up</translation>
        </message>
        <message>
            <source>Mises à jour, sauvegardes et surveillance</source>
            <translation>Updates, backups and monitoring</translation>
        </message>
        <message>
            <source>Mobile</source>
            <translation>Mobile</translation>
        </message>
        <message>
            <source>Nouveau client</source>
            <translation>New client</translation>
        </message>
        <message>
            <source>Nouveau contact</source>
            <translation>New contact</translation>
        </message>
        <message>
            <source>Nouvelle prestation</source>
            <translation>New service</translation>
        </message>
        <message>
            <source>Photo recadrée</source>
            <translation>Cropped photo</translation>
        </message>
        <message>
            <source>Prise de vue et retouche des images retenues</source>
            <translation>Shooting and retouching of the selected pictures</translation>
        </message>
        <message>
            <source>Programme et support remis aux participants</source>
            <translation>Programme and handouts for participants</translation>
        </message>
        <message>
            <source>Publication sur l'App Store</source>
            <translation>App Store publishing</translation>
        </message>
        <message>
            <source>Refacturés au kilomètre parcouru</source>
            <translation>Charged per kilometre travelled</translation>
        </message>
        <message>
            <source>Relancer %1</source>
            <translation>Follow up with %1</translation>
        </message>
        <message>
            <source>Rédaction d'article</source>
            <translation>Article writing</translation>
        </message>
        <message>
            <source>Sans catégorie</source>
            <translation>Uncategorised</translation>
        </message>
        <message>
            <source>Sans nom</source>
            <translation>Unnamed</translation>
        </message>
        <message>
            <source>Services et déplacements</source>
            <translation>Services and travel</translation>
        </message>
        <message>
            <source>Site</source>
            <translation>Website</translation>
        </message>
        <message>
            <source>Suite %1 du %2 : %3</source>
            <translation>Following the %1 of %2: %3</translation>
        </message>
        <message>
            <source>Séance photo</source>
            <translation>Photo shoot</translation>
        </message>
        <message>
            <source>Trois pistes, deux séries de retouches</source>
            <translation>Three concepts, two rounds of revisions</translation>
        </message>
        <message>
            <source>Tâche de relance créée pour dans 7 jours (Tâches).</source>
            <translation>Follow-up task created, due in 7 days (Tasks).</translation>
        </message>
        <message>
            <source>Téléphone</source>
            <translation>Phone</translation>
        </message>
        <message>
            <source>Ventes</source>
            <translation>Sales</translation>
        </message>
        <message>
            <source>article</source>
            <translation>article</translation>
        </message>
        <message>
            <source>demi-journée</source>
            <translation>half day</translation>
        </message>
        <message>
            <source>forfait</source>
            <translation>flat fee</translation>
        </message>
        <message>
            <source>heure</source>
            <translation>hour</translation>
        </message>
        <message>
            <source>jour</source>
            <translation>day</translation>
        </message>
        <message>
            <source>km</source>
            <translation>km</translation>
        </message>
        <message>
            <source>mois</source>
            <translation>month</translation>
        </message>
        <message>
            <source>unité</source>
            <translation>unit</translation>
        </message>
        <message>
            <source>État des lieux et recommandations écrites</source>
            <translation>Assessment and written recommendations</translation>
        </message>
        <message>
            <source>écran</source>
            <translation>screen</translation>
        </message>
        <message>
            <source>Appel</source>
            <translation>Call</translation>
        </message>
        <message>
            <source>Courrier</source>
            <translation>Letter</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Note</translation>
        </message>
        <message>
            <source>Rendez-vous</source>
            <translation>Meeting</translation>
        </message>
        <message>
            <source>Adresse de livraison (si différente)</source>
            <translation>Delivery address (if different)</translation>
        </message>
        <message>
            <source>Ajouter</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Ajoutez vos clients pour préparer devis et factures.</source>
            <translation>Add your clients to prepare quotes and invoices.</translation>
        </message>
        <message>
            <source>Ajoutée</source>
            <translation>Added</translation>
        </message>
        <message>
            <source>Archivé</source>
            <translation>Archived</translation>
        </message>
        <message>
            <source>Archivée</source>
            <translation>Archived</translation>
        </message>
        <message>
            <source>Archivée (n'est plus proposée)</source>
            <translation>Archived (no longer offered)</translation>
        </message>
        <message>
            <source>Archivés</source>
            <translation>Archived</translation>
        </message>
        <message>
            <source>Aucun client</source>
            <translation>No clients</translation>
        </message>
        <message>
            <source>Aucune prestation</source>
            <translation>No services</translation>
        </message>
        <message>
            <source>Cadrage…</source>
            <translation>Framing…</translation>
        </message>
        <message>
            <source>Catégorie</source>
            <translation>Category</translation>
        </message>
        <message>
            <source>Catégories du menu des devis et factures</source>
            <translation>Categories in the quote and invoice menu</translation>
        </message>
        <message>
            <source>Client archivé (masqué des listes)</source>
            <translation>Archived client (hidden from lists)</translation>
        </message>
        <message>
            <source>Clients</source>
            <translation>Clients</translation>
        </message>
        <message>
            <source>Code postal</source>
            <translation>Postcode</translation>
        </message>
        <message>
            <source>Communes de ce code postal</source>
            <translation>Towns for this postcode</translation>
        </message>
        <message>
            <source>Complément</source>
            <translation>Address line 2</translation>
        </message>
        <message>
            <source>Contact</source>
            <translation>Contact</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Détail affiché sous le libellé</source>
            <translation>Detail shown under the name</translation>
        </message>
        <message>
            <source>En tête de la fiche et devant le client dans les listes.</source>
            <translation>At the top of the record and beside the client in lists.</translation>
        </message>
        <message>
            <source>Enregistrement impossible</source>
            <translation>Could not save</translation>
        </message>
        <message>
            <source>Enregistrez vos prestations courantes avec leur prix, ou partez d'un exemple (bouton « Exemples »).</source>
            <translation>Save your usual services with their prices, or start from an example (“Examples” button).</translation>
        </message>
        <message>
            <source>Exemples</source>
            <translation>Examples</translation>
        </message>
        <message>
            <source>Exemples de prestations</source>
            <translation>Example services</translation>
        </message>
        <message>
            <source>Facultatif</source>
            <translation>Optional</translation>
        </message>
        <message>
            <source>Fermer la liste</source>
            <translation>Close the list</translation>
        </message>
        <message>
            <source>Fiche client</source>
            <translation>Client record</translation>
        </message>
        <message>
            <source>France</source>
            <translation>France</translation>
        </message>
        <message>
            <source>Hors du menu</source>
            <translation>Not in the menu</translation>
        </message>
        <message>
            <source>Images (%1)</source>
            <translation>Images (%1)</translation>
        </message>
        <message>
            <source>Importer une image…</source>
            <translation>Import an image…</translation>
        </message>
        <message>
            <source>Interlocuteur</source>
            <translation>Contact person</translation>
        </message>
        <message>
            <source>Le menu « Catalogue » de l'éditeur de documents propose les prestations des catégories cochées.</source>
            <translation>The document editor's “Catalogue” menu offers the services of the ticked categories.</translation>
        </message>
        <message>
            <source>Libellé</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Lignes réutilisables dans vos devis et factures</source>
            <translation>Reusable lines for your quotes and invoices</translation>
        </message>
        <message>
            <source>Logo de l'entreprise</source>
            <translation>Company logo</translation>
        </message>
        <message>
            <source>Nom</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Nom et prénom</source>
            <translation>Full name</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Notes internes</source>
            <translation>Internal notes</translation>
        </message>
        <message>
            <source>N° de TVA intracommunautaire</source>
            <translation>EU VAT number</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Objets</source>
            <translation>Subjects</translation>
        </message>
        <message>
            <source>Objets des devis et factures</source>
            <translation>Subjects of quotes and invoices</translation>
        </message>
        <message>
            <source>Particulier</source>
            <translation>Individual</translation>
        </message>
        <message>
            <source>Pays</source>
            <translation>Country</translation>
        </message>
        <message>
            <source>Photo du client</source>
            <translation>Client photo</translation>
        </message>
        <message>
            <source>Prestations</source>
            <translation>Services</translation>
        </message>
        <message>
            <source>Prix indicatifs hors TVA : ajoutez, puis adaptez à votre activité</source>
            <translation>Indicative prices excluding VAT: add, then adapt to your business</translation>
        </message>
        <message>
            <source>Prix unitaire (€)</source>
            <translation>Unit price (€)</translation>
        </message>
        <message>
            <source>Professionnel</source>
            <translation>Business</translation>
        </message>
        <message>
            <source>Raison sociale</source>
            <translation>Company name</translation>
        </message>
        <message>
            <source>Rechercher un client</source>
            <translation>Search clients</translation>
        </message>
        <message>
            <source>Retirer la photo</source>
            <translation>Remove photo</translation>
        </message>
        <message>
            <source>SIREN (obligatoire en facture électronique)</source>
            <translation>SIREN (required for e-invoicing)</translation>
        </message>
        <message>
            <source>Sans libellé</source>
            <translation>Untitled</translation>
        </message>
        <message>
            <source>Unité</source>
            <translation>Unit</translation>
        </message>
        <message>
            <source>Ville</source>
            <translation>Town</translation>
        </message>
        <message>
            <source>heure, jour, forfait…</source>
            <translation>hour, day, flat fee…</translation>
        </message>
        <message>
            <source>Administrations, banque, partenaires, fournisseurs : notez leurs coordonnées et vos échanges.</source>
            <translation>Authorities, bank, partners, suppliers: keep their details and your exchanges.</translation>
        </message>
        <message>
            <source>Ajouter la note</source>
            <translation>Add note</translation>
        </message>
        <message>
            <source>Appeler</source>
            <translation>Call</translation>
        </message>
        <message>
            <source>Aucun contact</source>
            <translation>No contacts</translation>
        </message>
        <message>
            <source>Aucun contact sélectionné</source>
            <translation>No contact selected</translation>
        </message>
        <message>
            <source>Aucun résultat</source>
            <translation>No results</translation>
        </message>
        <message>
            <source>Aucune note. Consignez ici vos appels, e-mails et rendez-vous.</source>
            <translation>No notes. Record your calls, emails and meetings here.</translation>
        </message>
        <message>
            <source>Choisissez un contact ou créez-en un.</source>
            <translation>Choose a contact or create one.</translation>
        </message>
        <message>
            <source>Compte rendu : ce qui a été dit, décidé, ce qu'il reste à faire…</source>
            <translation>Summary: what was said, decided, what remains to be done…</translation>
        </message>
        <message>
            <source>Contacts</source>
            <translation>Contacts</translation>
        </message>
        <message>
            <source>Créer une tâche de relance</source>
            <translation>Create a follow-up task</translation>
        </message>
        <message>
            <source>Ex. : Administration</source>
            <translation>E.g. Authorities</translation>
        </message>
        <message>
            <source>Ex. : SIE de Compiègne</source>
            <translation>E.g. Compiègne tax office</translation>
        </message>
        <message>
            <source>Favori</source>
            <translation>Favourite</translation>
        </message>
        <message>
            <source>Fiche contact</source>
            <translation>Contact record</translation>
        </message>
        <message>
            <source>Fonction</source>
            <translation>Role</translation>
        </message>
        <message>
            <source>Horaires, n° de dossier, interlocuteur habituel…</source>
            <translation>Opening hours, file number, usual contact…</translation>
        </message>
        <message>
            <source>Journal</source>
            <translation>Log</translation>
        </message>
        <message>
            <source>Modifier</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Mémo</source>
            <translation>Memo</translation>
        </message>
        <message>
            <source>Nom, organisme, numéro, note…</source>
            <translation>Name, organisation, number, note…</translation>
        </message>
        <message>
            <source>Organisme / société</source>
            <translation>Organisation / company</translation>
        </message>
        <message>
            <source>Ouvrir le site</source>
            <translation>Open website</translation>
        </message>
        <message>
            <source>Prénom Nom</source>
            <translation>First name Last name</translation>
        </message>
        <message>
            <source>Retirer des favoris</source>
            <translation>Remove from favourites</translation>
        </message>
        <message>
            <source>Ses notes seront supprimées avec lui.</source>
            <translation>Its notes will be deleted with it.</translation>
        </message>
        <message>
            <source>Site web</source>
            <translation>Website</translation>
        </message>
        <message>
            <source>Supprimer</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Supprimer ce contact ?</source>
            <translation>Delete this contact?</translation>
        </message>
        <message>
            <source>Supprimer le contact</source>
            <translation>Delete contact</translation>
        </message>
        <message>
            <source>Tous</source>
            <translation>All</translation>
        </message>
        <message>
            <source>Écrire</source>
            <translation>Write</translation>
        </message>
    </context>
</TS>
