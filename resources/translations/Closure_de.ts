<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Cette pièce est déjà annulée par une écriture inverse : elle ne s'annule qu'une fois.</source>
            <translation>Dieser Beleg ist bereits durch eine Stornobuchung aufgehoben: Er wird nur einmal storniert.</translation>
        </message>
        <message>
            <source> (fin de l'exercice)</source>
            <translation> (Ende des Geschäftsjahres)</translation>
        </message>
        <message>
            <source>%1 pièces (dépenses, encaissements, immobilisations) seront validées : elles ne pourront plus être modifiées ni supprimées</source>
            <translation>%1 Belege (Ausgaben, Einnahmen, Anlagegüter) werden festgeschrieben: Sie können nicht mehr geändert oder gelöscht werden</translation>
        </message>
        <message>
            <source>1 pièce (dépense, encaissement ou immobilisation) sera validée : elle ne pourra plus être modifiée ni supprimée</source>
            <translation>1 Beleg (Ausgabe, Einnahme oder Anlagegut) wird festgeschrieben: Er kann nicht mehr geändert oder gelöscht werden</translation>
        </message>
        <message>
            <source>Aucune date à clôturer pour l'instant : la prochaine clôture sera possible après la fin du mois en cours.</source>
            <translation>Derzeit kein Datum abzuschließen: Der nächste Abschluss ist nach dem Ende des laufenden Monats möglich.</translation>
        </message>
        <message>
            <source>Aucune période close : toutes les dépenses et tous les encaissements restent modifiables.</source>
            <translation>Kein Zeitraum abgeschlossen: Alle Ausgaben und Einnahmen bleiben änderbar.</translation>
        </message>
        <message>
            <source>Avant la déclaration 2035 des revenus %1 (au plus tard le %2), clôturez l'année %1 : ses recettes et ses dépenses ne se modifieront plus.</source>
            <translation>Schließen Sie vor der Erklärung 2035 für die Einkünfte %1 (spätestens am %2) das Jahr %1 ab: Seine Einnahmen und Ausgaben ändern sich dann nicht mehr.</translation>
        </message>
        <message>
            <source>Avant la déclaration 2035 des revenus %1, clôturez l'année %1 : ses recettes et ses dépenses ne se modifieront plus.</source>
            <translation>Schließen Sie vor der Erklärung 2035 für die Einkünfte %1 das Jahr %1 ab: Seine Einnahmen und Ausgaben ändern sich dann nicht mehr.</translation>
        </message>
        <message>
            <source>C'est irréversible : %1. Une erreur se corrigera par une écriture inverse. Une pièce saisie plus tard à une date close s'enregistrera au premier jour ouvert, sa date restant celle de la pièce.</source>
            <translation>Das ist unumkehrbar: %1. Ein Fehler wird durch eine Gegenbuchung berichtigt. Ein später erfasster Beleg mit abgeschlossenem Datum wird am ersten offenen Tag gebucht und behält sein eigenes Datum.</translation>
        </message>
        <message>
            <source>Clos jusqu'au %1</source>
            <translation>Abgeschlossen bis %1</translation>
        </message>
        <message>
            <source>Clôture des comptes</source>
            <translation>Abschluss der Bücher</translation>
        </message>
        <message>
            <source>Clôture impossible</source>
            <translation>Abschluss nicht möglich</translation>
        </message>
        <message>
            <source>Clôturer</source>
            <translation>Abschließen</translation>
        </message>
        <message>
            <source>Clôturer les comptes jusqu'au %1 ?</source>
            <translation>Bücher bis %1 abschließen?</translation>
        </message>
        <message>
            <source>Clôturer…</source>
            <translation>Abschließen…</translation>
        </message>
        <message>
            <source>Compris</source>
            <translation>Verstanden</translation>
        </message>
        <message>
            <source>Comptes clos jusqu'au %1, le %2.</source>
            <translation>Bücher abgeschlossen bis %1, am %2.</translation>
        </message>
        <message>
            <source>Historique</source>
            <translation>Verlauf</translation>
        </message>
        <message>
            <source>Jusqu'au %1</source>
            <translation>Bis %1</translation>
        </message>
        <message>
            <source>Jusqu'au %1 · clôturé le %2</source>
            <translation>Bis %1 · abgeschlossen am %2</translation>
        </message>
        <message>
            <source>Tavolin prépare votre comptabilité : clôturer fige les dépenses et les encaissements datés jusqu'à la date choisie, tels que vous les avez transmis à votre expert-comptable. Ils ne se modifient plus et ne se suppriment plus ; une erreur se corrige par une écriture inverse.</source>
            <translation>Tavolin bereitet Ihre Buchhaltung vor: Der Abschluss friert die Ausgaben und Einnahmen bis zum gewählten Datum so ein, wie Sie sie Ihrem Steuerberater übermittelt haben. Sie können nicht mehr geändert oder gelöscht werden; ein Fehler wird durch eine Gegenbuchung berichtigt.</translation>
        </message>
        <message>
            <source>Valider les pièces datées jusqu'à cette date : irréversible</source>
            <translation>Belege bis zu diesem Datum festschreiben: unumkehrbar</translation>
        </message>
        <message>
            <source>Votre livre-journal est tenu dans Tavolin : clôturer valide d'un coup les recettes et les dépenses datées jusqu'à la date choisie, qui ne se modifient plus et ne se suppriment plus (une erreur se corrige par une écriture inverse). Une comptabilité tenue sur logiciel se clôture au moins une fois par an.</source>
            <translation>Ihr Journal wird in Tavolin geführt: Der Abschluss schreibt die Einnahmen und Ausgaben bis zum gewählten Datum auf einmal fest; sie können dann nicht mehr geändert oder gelöscht werden (ein Fehler wird durch eine Gegenbuchung berichtigt). Eine mit Software geführte Buchhaltung wird mindestens einmal im Jahr abgeschlossen.</translation>
        </message>
        <message>
            <source>aucune pièce saisie n'est encore datée de cette période</source>
            <translation>noch kein erfasster Beleg ist in diesem Zeitraum datiert</translation>
        </message>
        <message>
            <source>Comptes clos jusqu'au %1. Cet avoir est définitif : une erreur se corrige par une nouvelle facture.</source>
            <translation>Bücher abgeschlossen bis %1. Diese Gutschrift ist endgültig: Ein Fehler wird durch eine neue Rechnung berichtigt.</translation>
        </message>
        <message>
            <source>Comptes clos jusqu'au %1. Une erreur se corrige par un avoir, qui annule cette facture à la date d'aujourd'hui.</source>
            <translation>Bücher abgeschlossen bis %1. Ein Fehler wird durch eine Gutschrift berichtigt, die diese Rechnung zum heutigen Datum storniert.</translation>
        </message>
        <message>
            <source>%1 · période close</source>
            <translation>%1 · abgeschlossener Zeitraum</translation>
        </message>
    </context>
</TS>
