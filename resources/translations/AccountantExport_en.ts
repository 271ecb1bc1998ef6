<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>caractère de contrôle</source>
            <translation>control character</translation>
        </message>
        <message>
            <source>%1 au lieu de %2</source>
            <translation>%1 instead of %2</translation>
        </message>
        <message>
            <source>Ligne %1</source>
            <translation>Line %1</translation>
        </message>
        <message>
            <source>Fichier</source>
            <translation>File</translation>
        </message>
        <message>
            <source>jeu de caractères autre que ISO 8859-15 (%1)</source>
            <translation>character set other than ISO 8859-15 (%1)</translation>
        </message>
        <message>
            <source>fin d'enregistrement autre que retour chariot et fin de ligne (CR LF)</source>
            <translation>record end other than carriage return and line feed (CR LF)</translation>
        </message>
        <message>
            <source>la première ligne ne donne pas les noms des zones attendus</source>
            <translation>the first line does not give the expected field names</translation>
        </message>
        <message>
            <source>%1 zones au lieu de %2</source>
            <translation>%1 fields instead of %2</translation>
        </message>
        <message>
            <source>zone %1 vide</source>
            <translation>field %1 empty</translation>
        </message>
        <message>
            <source>zone %1 à « %2 » au lieu d'être vide</source>
            <translation>field %1 set to “%2” instead of being empty</translation>
        </message>
        <message>
            <source>zone %1 remplie sans la zone qui l'accompagne</source>
            <translation>field %1 filled without its companion field</translation>
        </message>
        <message>
            <source>date %1 invalide (« %2 »)</source>
            <translation>invalid date %1 (“%2”)</translation>
        </message>
        <message>
            <source>montant %1 invalide (« %2 »)</source>
            <translation>invalid amount %1 (“%2”)</translation>
        </message>
        <message>
            <source>compte « %1 » : ses trois premiers caractères doivent être des chiffres du plan comptable</source>
            <translation>account “%1”: its first three characters must be digits of the chart of accounts</translation>
        </message>
        <message>
            <source>écriture %1 déséquilibrée (débit et crédit différents)</source>
            <translation>entry %1 unbalanced (debit and credit differ)</translation>
        </message>
        <message>
            <source>numérotation des écritures discontinue (%1)</source>
            <translation>entry numbering not continuous (%1)</translation>
        </message>
        <message>
            <source>écriture %1 hors de l'ordre chronologique de validation</source>
            <translation>entry %1 out of the chronological order of validation</translation>
        </message>
        <message>
            <source>zone %1 différente d'une ligne à l'autre de l'écriture %2</source>
            <translation>field %1 differs between the lines of entry %2</translation>
        </message>
        <message>
            <source>date d'écriture %1 hors de l'exercice</source>
            <translation>entry date %1 outside the fiscal year</translation>
        </message>
        <message>
            <source>SIREN absent ou invalide : indiquez les 9 chiffres du SIREN dans Entreprise (il donne son nom au FEC).</source>
            <translation>SIREN missing or invalid: enter the 9 digits of the SIREN in Company (it names the FEC).</translation>
        </message>
        <message>
            <source>Au régime de la micro-entreprise, le livre des recettes et le registre des achats suffisent : l'export pour l'expert-comptable (FEC) concerne les sociétés et l'entrepreneur individuel au régime réel.</source>
            <translation>Under the micro-enterprise scheme, the receipts book and the purchase register are enough: the export for the accountant (FEC) is for companies and sole traders under the real regime.</translation>
        </message>
        <message>
            <source>Compte « %1 » (%2) : ses trois premiers caractères doivent être des chiffres du plan comptable (art. A47 A-1 du LPF). Corrigez-le dans le plan de comptes.</source>
            <translation>Account “%1” (%2): its first three characters must be digits of the chart of accounts (art. A47 A-1 LPF). Correct it in the chart of accounts.</translation>
        </message>
        <message>
            <source>Aucune écriture sur cet exercice : le FEC ne contiendra que la ligne des noms de zones.</source>
            <translation>No entries in this fiscal year: the FEC will only hold the line of field names.</translation>
        </message>
        <message>
            <source>Exercice clos jusqu'au %1 seulement : les %2 écriture(s) suivantes sont provisoires (modifiables). Clôturez jusqu'au %3 avant l'envoi définitif.</source>
            <translation>Fiscal year closed only through %1: the %2 following entries are provisional (can still change). Close through %3 before the final sending.</translation>
        </message>
        <message>
            <source>Exercice pas encore clos : ses %1 écriture(s) sont provisoires (modifiables). Clôturez les comptes jusqu'au %2 (Déclarations › Clôture des comptes) avant l'envoi définitif.</source>
            <translation>Fiscal year not closed yet: its %1 entries are provisional (can still change). Close the accounts through %2 (Declarations › Closing the accounts) before the final sending.</translation>
        </message>
        <message>
            <source>Le FEC produit ne passe pas le contrôle de son format :</source>
            <translation>The FEC produced fails the check of its format:</translation>
        </message>
        <message>
            <source>Le PDF d'une facture du dossier n'a pas pu être produit.</source>
            <translation>The PDF of an invoice of the package could not be produced.</translation>
        </message>
        <message>
            <source>Le dossier pour l'expert-comptable n'a pas pu être compressé.</source>
            <translation>The package for the accountant could not be compressed.</translation>
        </message>
        <message>
            <source>Exercice entier (FEC et pièces)</source>
            <translation>Whole fiscal year (FEC and pieces)</translation>
        </message>
        <message>
            <source>Un trimestre (pièces)</source>
            <translation>A quarter (pieces)</translation>
        </message>
        <message>
            <source>Un mois (pièces)</source>
            <translation>A month (pieces)</translation>
        </message>
        <message>
            <source>Export pour l'expert-comptable</source>
            <translation>Export for the accountant</translation>
        </message>
        <message>
            <source>Exporter le FEC…</source>
            <translation>Export the FEC…</translation>
        </message>
        <message>
            <source>Enregistrer le dossier…</source>
            <translation>Save the package…</translation>
        </message>
        <message>
            <source>Envoyer à l'expert-comptable…</source>
            <translation>Send to the accountant…</translation>
        </message>
        <message>
            <source>Plan de comptes…</source>
            <translation>Chart of accounts…</translation>
        </message>
        <message>
            <source>Les écritures de l'exercice sont prêtes pour l'expert-comptable.</source>
            <translation>The fiscal year's entries are ready for the accountant.</translation>
        </message>
        <message>
            <source>FEC de %1 écritures prêt : %2</source>
            <translation>FEC of %1 entries ready: %2</translation>
        </message>
        <message>
            <source>Dossier prêt : %1.zip</source>
            <translation>Package ready: %1.zip</translation>
        </message>
        <message>
            <source>Le message à l'expert-comptable est ouvert dans votre messagerie.</source>
            <translation>The message to the accountant is open in your mail program.</translation>
        </message>
    </context>
</TS>
