<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Cette pièce est déjà annulée par une écriture inverse : elle ne s'annule qu'une fois.</source>
            <translation>This item has already been cancelled by a reversing entry: it can only be cancelled once.</translation>
        </message>
        <message>
            <source> (fin de l'exercice)</source>
            <translation> (end of the financial year)</translation>
        </message>
        <message>
            <source>%1 pièces (dépenses, encaissements, immobilisations) seront validées : elles ne pourront plus être modifiées ni supprimées</source>
            <translation>%1 items (expenses, receipts, fixed assets) will be validated: they can no longer be changed or deleted</translation>
        </message>
        <message>
            <source>1 pièce (dépense, encaissement ou immobilisation) sera validée : elle ne pourra plus être modifiée ni supprimée</source>
            <translation>1 item (expense, receipt or fixed asset) will be validated: it can no longer be changed or deleted</translation>
        </message>
        <message>
            <source>Aucune date à clôturer pour l'instant : la prochaine clôture sera possible après la fin du mois en cours.</source>
            <translation>No date to close for now: the next closing will be possible after the end of the current month.</translation>
        </message>
        <message>
            <source>Aucune période close : toutes les dépenses et tous les encaissements restent modifiables.</source>
            <translation>No period closed: all expenses and receipts can still be changed.</translation>
        </message>
        <message>
            <source>Avant la déclaration 2035 des revenus %1 (au plus tard le %2), clôturez l'année %1 : ses recettes et ses dépenses ne se modifieront plus.</source>
            <translation>Before the 2035 return for the income of %1 (due %2 at the latest), close the year %1: its receipts and expenses will no longer change.</translation>
        </message>
        <message>
            <source>Avant la déclaration 2035 des revenus %1, clôturez l'année %1 : ses recettes et ses dépenses ne se modifieront plus.</source>
            <translation>Before the 2035 return for the income of %1, close the year %1: its receipts and expenses will no longer change.</translation>
        </message>
        <message>
            <source>C'est irréversible : %1. Une erreur se corrigera par une écriture inverse. Une pièce saisie plus tard à une date close s'enregistrera au premier jour ouvert, sa date restant celle de la pièce.</source>
            <translation>This cannot be undone: %1. A mistake will be corrected by a reverse entry. An item entered later with a closed date will be booked on the first open day, keeping its own date.</translation>
        </message>
        <message>
            <source>Clos jusqu'au %1</source>
            <translation>Closed until %1</translation>
        </message>
        <message>
            <source>Clôture des comptes</source>
            <translation>Closing the books</translation>
        </message>
        <message>
            <source>Clôture impossible</source>
            <translation>Closing not possible</translation>
        </message>
        <message>
            <source>Clôturer</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Clôturer les comptes jusqu'au %1 ?</source>
            <translation>Close the books until %1?</translation>
        </message>
        <message>
            <source>Clôturer…</source>
            <translation>Close…</translation>
        </message>
        <message>
            <source>Compris</source>
            <translation>Understood</translation>
        </message>
        <message>
            <source>Comptes clos jusqu'au %1, le %2.</source>
            <translation>Books closed until %1, on %2.</translation>
        </message>
        <message>
            <source>Historique</source>
            <translation>History</translation>
        </message>
        <message>
            <source>Jusqu'au %1</source>
            <translation>Until %1</translation>
        </message>
        <message>
            <source>Jusqu'au %1 · clôturé le %2</source>
            <translation>Until %1 · closed on %2</translation>
        </message>
        <message>
            <source>Tavolin prépare votre comptabilité : clôturer fige les dépenses et les encaissements datés jusqu'à la date choisie, tels que vous les avez transmis à votre expert-comptable. Ils ne se modifient plus et ne se suppriment plus ; une erreur se corrige par une écriture inverse.</source>
            <translation>Tavolin prepares your accounts: closing freezes the expenses and receipts dated up to the chosen date, as you sent them to your accountant. They can no longer be changed or deleted; a mistake is corrected by a reverse entry.</translation>
        </message>
        <message>
            <source>Valider les pièces datées jusqu'à cette date : irréversible</source>
            <translation>Validate the items dated up to this date: cannot be undone</translation>
        </message>
        <message>
            <source>Votre livre-journal est tenu dans Tavolin : clôturer valide d'un coup les recettes et les dépenses datées jusqu'à la date choisie, qui ne se modifient plus et ne se suppriment plus (une erreur se corrige par une écriture inverse). Une comptabilité tenue sur logiciel se clôture au moins une fois par an.</source>
            <translation>Your journal is kept in Tavolin: closing validates at once the receipts and expenses dated up to the chosen date, which can then no longer be changed or deleted (a mistake is corrected by a reverse entry). Books kept with software are closed at least once a year.</translation>
        </message>
        <message>
            <source>aucune pièce saisie n'est encore datée de cette période</source>
            <translation>no item entered is dated in this period yet</translation>
        </message>
        <message>
            <source>Comptes clos jusqu'au %1. Cet avoir est définitif : une erreur se corrige par une nouvelle facture.</source>
            <translation>Books closed until %1. This credit note is final: a mistake is corrected by a new invoice.</translation>
        </message>
        <message>
            <source>Comptes clos jusqu'au %1. Une erreur se corrige par un avoir, qui annule cette facture à la date d'aujourd'hui.</source>
            <translation>Books closed until %1. A mistake is corrected by a credit note, which cancels this invoice as of today.</translation>
        </message>
        <message>
            <source>%1 · période close</source>
            <translation>%1 · closed period</translation>
        </message>
    </context>
</TS>
