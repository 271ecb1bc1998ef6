<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Clients et fournisseurs</source>
            <translation>Clients and suppliers</translation>
        </message>
        <message>
            <source>Banque et caisse</source>
            <translation>Bank and cash</translation>
        </message>
        <message>
            <source>Exploitant et change</source>
            <translation>Owner and exchange</translation>
        </message>
        <message>
            <source>Charges : %1</source>
            <translation>Expenses: %1</translation>
        </message>
        <message>
            <source>Autres charges</source>
            <translation>Other expenses</translation>
        </message>
        <message>
            <source>Proposé : %1 · %2</source>
            <translation>Proposed: %1 · %2</translation>
        </message>
        <message>
            <source>Revenir au compte proposé</source>
            <translation>Back to the proposed account</translation>
        </message>
        <message>
            <source>Libellé : %1</source>
            <translation>Title: %1</translation>
        </message>
        <message>
            <source>Revenir à tous les comptes proposés</source>
            <translation>Back to all the proposed accounts</translation>
        </message>
        <message>
            <source>Revenir aux comptes proposés ?</source>
            <translation>Go back to the proposed accounts?</translation>
        </message>
        <message>
            <source>Revenir aux comptes proposés</source>
            <translation>Back to the proposed accounts</translation>
        </message>
        <message>
            <source>Les %1 compte(s) remplacé(s) reprennent le numéro du plan comptable général proposé par Tavolin.</source>
            <translation>The %1 replaced account(s) take back the number of the general chart of accounts proposed by Tavolin.</translation>
        </message>
        <message>
            <source>Plan de comptes</source>
            <translation>Chart of accounts</translation>
        </message>
        <message>
            <source>Comptes de l'export pour l'expert-comptable</source>
            <translation>Accounts of the export for the accountant</translation>
        </message>
        <message>
            <source>Ces comptes servent à l'export pour l'expert-comptable (FEC) : Tavolin propose ceux du plan comptable général pour chaque usage. Remplacez un numéro par celui de votre cabinet si besoin ; laissez le champ vide pour garder le compte proposé. Numéros proposés à vérifier avec votre expert-comptable.</source>
            <translation>These accounts are used for the export for the accountant (FEC): Tavolin proposes those of the French general chart of accounts for each use. Replace a number with your firm's if needed; leave the field empty to keep the proposed account. Proposed numbers to be checked with your accountant.</translation>
        </message>
        <message>
            <source>Rechercher</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>Usage, numéro ou libellé</source>
            <translation>Use, number or title</translation>
        </message>
        <message>
            <source>Numéro refusé : trois chiffres du plan comptable (classes 1 à 7) au début, puis chiffres ou lettres, sans espace ni ponctuation, 20 caractères au plus.</source>
            <translation>Number refused: three digits of the chart of accounts (classes 1 to 7) first, then digits or letters, without spaces or punctuation, 20 characters at most.</translation>
        </message>
        <message>
            <source>Le plan de comptes n'a pas pu être enregistré</source>
            <translation>The chart of accounts could not be saved</translation>
        </message>
    </context>
</TS>
