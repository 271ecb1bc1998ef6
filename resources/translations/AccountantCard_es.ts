<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Trimestre</source>
            <translation>Trimestre</translation>
        </message>
        <message>
            <source>Mois</source>
            <translation>Mes</translation>
        </message>
        <message>
            <source>Le fichier des écritures comptables (FEC) de l'exercice, au format de l'administration fiscale, et un paquet pour votre cabinet : le FEC et sa description, la liste des pièces, vos factures en PDF et les justificatifs des dépenses. Les amortissements, le bilan et la liasse fiscale restent à votre expert-comptable.</source>
            <translation>El fichero de asientos contables (FEC) del ejercicio, en el formato de la administración tributaria, y un paquete para su asesoría: el FEC y su descripción, la lista de justificantes, sus facturas en PDF y los justificantes de gastos. Las amortizaciones, el balance y la declaración fiscal quedan a cargo de su contable.</translation>
        </message>
        <message>
            <source>Les pièces de la période, pour un envoi au fil de l'eau : la liste des pièces, vos factures et avoirs émis en PDF et les justificatifs des dépenses, chacun à sa date. Le FEC, lui, se fait par exercice.</source>
            <translation>Los justificantes del periodo, para enviarlos sobre la marcha: la lista de justificantes, sus facturas y abonos emitidos en PDF y los justificantes de gastos, cada uno en su fecha. El FEC, en cambio, se hace por ejercicio.</translation>
        </message>
        <message>
            <source>Exercice en cours : l'export rassemble ce qui est déjà saisi ; le fichier définitif se prépare après la clôture du %1.</source>
            <translation>Ejercicio en curso: la exportación reúne lo ya registrado; el fichero definitivo se prepara tras el cierre del %1.</translation>
        </message>
        <message>
            <source>Vérification des écritures de l'exercice…</source>
            <translation>Comprobando los asientos del ejercicio…</translation>
        </message>
        <message>
            <source>Envoyer au comptable…</source>
            <translation>Enviar al contable…</translation>
        </message>
        <message>
            <source>Nouveau message dans votre app de messagerie, avec le paquet (ZIP) en pièce jointe, un objet et un mot pour votre comptable</source>
            <translation>Nuevo mensaje en su aplicación de correo, con el paquete (ZIP) adjunto, un asunto y unas líneas para su contable</translation>
        </message>
        <message>
            <source>Enregistrer le paquet (ZIP)</source>
            <translation>Guardar el paquete (ZIP)</translation>
        </message>
        <message>
            <source>FEC, sa description, liste des pièces, factures en PDF et justificatifs des dépenses</source>
            <translation>FEC, su descripción, lista de justificantes, facturas en PDF y justificantes de gastos</translation>
        </message>
        <message>
            <source>Liste des pièces, factures en PDF et justificatifs des dépenses de la période</source>
            <translation>Lista de justificantes, facturas en PDF y justificantes de gastos del periodo</translation>
        </message>
        <message>
            <source>FEC seul</source>
            <translation>Solo el FEC</translation>
        </message>
        <message>
            <source>Fichier des écritures comptables de l'exercice (SirenFECAAAAMMJJ.txt)</source>
            <translation>Fichero de asientos contables del ejercicio (SirenFECAAAAMMDD.txt)</translation>
        </message>
        <message>
            <source>Export impossible</source>
            <translation>Exportación imposible</translation>
        </message>
        <message>
            <source>Message ouvert</source>
            <translation>Mensaje abierto</translation>
        </message>
        <message>
            <source>Votre messagerie par défaut ne reçoit pas les pièces jointes envoyées par une autre app : le message est ouvert avec son objet et son texte, et le paquet est montré dans son dossier. Glissez-le dans le message.</source>
            <translation>Su aplicación de correo predeterminada no recibe adjuntos enviados por otra aplicación: el mensaje está abierto con su asunto y su texto, y el paquete se muestra en su carpeta. Arrástrelo al mensaje.</translation>
        </message>
        <message>
            <source>Le message n'a pas pu être préparé.</source>
            <translation>No se ha podido preparar el mensaje.</translation>
        </message>
        <message>
            <source>Aucune app de messagerie n'a répondu : le paquet vous est proposé à l'enregistrement.</source>
            <translation>Ninguna aplicación de correo ha respondido: se le propone guardar el paquete.</translation>
        </message>
    </context>
</TS>
