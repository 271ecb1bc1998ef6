<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source> · linéaire </source>
            <translation> · linear über </translation>
        </message>
        <message>
            <source>%1 bien(s) · dotation %2 : %3</source>
            <translation>%1 Anlagegut/-güter · Abschreibung %2: %3</translation>
        </message>
        <message>
            <source>%1 sur %2</source>
            <translation>%1 über %2</translation>
        </message>
        <message>
            <source>%1 · %2 par an</source>
            <translation>%1 · %2 pro Jahr</translation>
        </message>
        <message>
            <source>Aucune immobilisation en %1</source>
            <translation>Keine Anlagegüter in %1</translation>
        </message>
        <message>
            <source>Bien acheté par une dépense : son prix de revient vient de la dépense (hors TVA si vous la récupérez) et la dépense n'est plus déduite en charge.</source>
            <translation>Über eine Ausgabe gekauftes Gut: Seine Anschaffungskosten stammen aus der Ausgabe (ohne MwSt., wenn Sie sie zurückerhalten), und die Ausgabe wird nicht mehr als Aufwand abgezogen.</translation>
        </message>
        <message>
            <source>Bien cédé (vendu, donné, mis au rebut)</source>
            <translation>Gut abgegangen (verkauft, verschenkt, verschrottet)</translation>
        </message>
        <message>
            <source>Coût, dates, durée et part professionnelle ne se modifient plus et le bien ne se retire plus du registre. La cession reste possible, à une date ouverte.</source>
            <translation>Kosten, Daten, Dauer und betrieblicher Anteil ändern sich nicht mehr, und das Gut kann nicht mehr aus dem Verzeichnis entfernt werden. Ein Abgang bleibt zu einem offenen Datum möglich.</translation>
        </message>
        <message>
            <source>Date d'acquisition</source>
            <translation>Anschaffungsdatum</translation>
        </message>
        <message>
            <source>Date de cession</source>
            <translation>Abgangsdatum</translation>
        </message>
        <message>
            <source>Dotation %1</source>
            <translation>Abschreibung %1</translation>
        </message>
        <message>
            <source>Durée d'amortissement</source>
            <translation>Abschreibungsdauer</translation>
        </message>
        <message>
            <source>Ex. : Ordinateur portable</source>
            <translation>Z. B.: Laptop</translation>
        </message>
        <message>
            <source>La date de mise en service ne peut pas précéder la date d'acquisition : corrigez l'une ou l'autre.</source>
            <translation>Das Datum der Inbetriebnahme darf nicht vor dem Anschaffungsdatum liegen: Korrigieren Sie das eine oder das andere.</translation>
        </message>
        <message>
            <source>Le bien sort du registre des immobilisations ; sa dépense d'achat reste et redevient une charge déduite en une fois.</source>
            <translation>Das Gut verlässt das Anlageverzeichnis; seine Kaufausgabe bleibt und wird wieder auf einmal als Aufwand abgezogen.</translation>
        </message>
        <message>
            <source>Le bien sort du registre des immobilisations.</source>
            <translation>Das Gut verlässt das Anlageverzeichnis.</translation>
        </message>
        <message>
            <source>Le registre des immobilisations et des amortissements est obligatoire au régime réel (art. 99 du CGI) : ordinateur, mobilier, logiciel coûteux…</source>
            <translation>Das Anlagen- und Abschreibungsverzeichnis ist im Regelbesteuerungsverfahren Pflicht (Art. 99 CGI): Computer, Möbel, teure Software…</translation>
        </message>
        <message>
            <source>Nouvelle immobilisation</source>
            <translation>Neues Anlagegut</translation>
        </message>
        <message>
            <source>Ordinateur, mobilier, machine, logiciel coûteux : les biens durables de l'entreprise, suivis ici et transmis à votre expert-comptable avec l'export.</source>
            <translation>Computer, Möbel, Maschine, teure Software: die langlebigen Güter des Unternehmens, hier verfolgt und mit dem Export an Ihren Steuerberater übermittelt.</translation>
        </message>
        <message>
            <source>Plan d'amortissement</source>
            <translation>Abschreibungsplan</translation>
        </message>
        <message>
            <source>Prix de cession (€)</source>
            <translation>Veräußerungspreis (€)</translation>
        </message>
        <message>
            <source>Prix de revient (€)</source>
            <translation>Anschaffungskosten (€)</translation>
        </message>
        <message>
            <source>Prix de revient : prix d'achat et frais, hors TVA si vous la récupérez, TVA comprise sinon. Durée d'usage à vérifier pour votre bien.</source>
            <translation>Anschaffungskosten: Kaufpreis und Nebenkosten, ohne MwSt., wenn Sie sie zurückerhalten, sonst inklusive MwSt. Prüfen Sie die Nutzungsdauer Ihres Gutes.</translation>
        </message>
        <message>
            <source>Période close : ce bien ne se modifie plus</source>
            <translation>Abgeschlossener Zeitraum: Dieses Gut ändert sich nicht mehr</translation>
        </message>
        <message>
            <source>Retirer cette immobilisation ?</source>
            <translation>Dieses Anlagegut entfernen?</translation>
        </message>
        <message>
            <source>Retirer l'immobilisation</source>
            <translation>Anlagegut entfernen</translation>
        </message>
        <message>
            <source>Répartition et exonérations éventuelles (art. 151 septies du CGI) à vérifier avant la déclaration.</source>
            <translation>Aufteilung und mögliche Befreiungen (Art. 151 septies CGI) vor der Erklärung prüfen.</translation>
        </message>
        <message>
            <source>Un achat durable de plus de 500 € HT s'immobilise depuis sa fiche de dépense (« %1 ») ; ajoutez ici un bien acheté avant de passer au réel. Amortissement linéaire au prorata depuis la mise en service.</source>
            <translation>Ein langlebiger Kauf über 500 € netto wird über sein Ausgabenblatt aktiviert („%1“); fügen Sie hier ein Gut hinzu, das vor dem Wechsel zur Regelbesteuerung gekauft wurde. Lineare Abschreibung, anteilig ab Inbetriebnahme.</translation>
        </message>
        <message>
            <source>Un achat durable de plus de 500 € HT s'immobilise depuis sa fiche de dépense (« %1 ») ; ajoutez ici un bien acquis avant d'utiliser Tavolin. Plan d'amortissement linéaire indicatif : l'achat figure dans l'export pour l'expert-comptable, qui passe les dotations à la clôture de l'exercice.</source>
            <translation>Ein langlebiger Kauf über 500 € netto wird über sein Ausgabenblatt aktiviert („%1“); fügen Sie hier ein Gut hinzu, das vor der Nutzung von Tavolin angeschafft wurde. Linearer Abschreibungsplan zur Orientierung: Der Kauf steht im Export für den Steuerberater, der die Abschreibungen beim Jahresabschluss bucht.</translation>
        </message>
        <message>
            <source>Valeur nette à la cession %1</source>
            <translation>Restbuchwert beim Abgang %1</translation>
        </message>
        <message>
            <source>cédé le %1</source>
            <translation>abgegangen am %1</translation>
        </message>
        <message>
            <source>dont %1 à court terme et %2 à long terme</source>
            <translation>davon %1 kurzfristig und %2 langfristig</translation>
        </message>
        <message>
            <source>dont déductible %1</source>
            <translation>davon abzugsfähig %1</translation>
        </message>
        <message>
            <source>dotation %1</source>
            <translation>Abschreibung %1</translation>
        </message>
        <message>
            <source>mis en service le %1</source>
            <translation>in Betrieb seit %1</translation>
        </message>
        <message>
            <source>moins-value de %1</source>
            <translation>Veräußerungsverlust von %1</translation>
        </message>
        <message>
            <source>part pro %1</source>
            <translation>betrieblicher Anteil %1</translation>
        </message>
        <message>
            <source>plus-value de %1</source>
            <translation>Veräußerungsgewinn von %1</translation>
        </message>
        <message>
            <source>valeur nette %1</source>
            <translation>Restwert %1</translation>
        </message>
        <message>
            <source>à court terme</source>
            <translation>kurzfristig</translation>
        </message>
    </context>
</TS>
