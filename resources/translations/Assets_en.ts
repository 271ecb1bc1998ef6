<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source> · linéaire </source>
            <translation> · straight-line over </translation>
        </message>
        <message>
            <source>%1 bien(s) · dotation %2 : %3</source>
            <translation>%1 asset(s) · depreciation %2: %3</translation>
        </message>
        <message>
            <source>%1 sur %2</source>
            <translation>%1 over %2</translation>
        </message>
        <message>
            <source>%1 · %2 par an</source>
            <translation>%1 · %2 a year</translation>
        </message>
        <message>
            <source>Aucune immobilisation en %1</source>
            <translation>No fixed assets in %1</translation>
        </message>
        <message>
            <source>Bien acheté par une dépense : son prix de revient vient de la dépense (hors TVA si vous la récupérez) et la dépense n'est plus déduite en charge.</source>
            <translation>Asset bought through an expense: its cost comes from the expense (excluding VAT if you recover it) and the expense is no longer deducted as a charge.</translation>
        </message>
        <message>
            <source>Bien cédé (vendu, donné, mis au rebut)</source>
            <translation>Asset disposed of (sold, given away, scrapped)</translation>
        </message>
        <message>
            <source>Coût, dates, durée et part professionnelle ne se modifient plus et le bien ne se retire plus du registre. La cession reste possible, à une date ouverte.</source>
            <translation>Cost, dates, period and business share can no longer change and the asset can no longer leave the register. A disposal remains possible, at an open date.</translation>
        </message>
        <message>
            <source>Date d'acquisition</source>
            <translation>Acquisition date</translation>
        </message>
        <message>
            <source>Date de cession</source>
            <translation>Disposal date</translation>
        </message>
        <message>
            <source>Dotation %1</source>
            <translation>Depreciation %1</translation>
        </message>
        <message>
            <source>Durée d'amortissement</source>
            <translation>Depreciation period</translation>
        </message>
        <message>
            <source>Ex. : Ordinateur portable</source>
            <translation>E.g.: Laptop</translation>
        </message>
        <message>
            <source>La date de mise en service ne peut pas précéder la date d'acquisition : corrigez l'une ou l'autre.</source>
            <translation>The in-service date cannot be before the acquisition date: correct one or the other.</translation>
        </message>
        <message>
            <source>Le bien sort du registre des immobilisations ; sa dépense d'achat reste et redevient une charge déduite en une fois.</source>
            <translation>The asset leaves the fixed-asset register; its purchase expense stays and becomes again a charge deducted at once.</translation>
        </message>
        <message>
            <source>Le bien sort du registre des immobilisations.</source>
            <translation>The asset leaves the fixed-asset register.</translation>
        </message>
        <message>
            <source>Le registre des immobilisations et des amortissements est obligatoire au régime réel (art. 99 du CGI) : ordinateur, mobilier, logiciel coûteux…</source>
            <translation>The register of fixed assets and depreciation is compulsory under the real regime (art. 99 of the CGI): computer, furniture, expensive software…</translation>
        </message>
        <message>
            <source>Nouvelle immobilisation</source>
            <translation>New fixed asset</translation>
        </message>
        <message>
            <source>Ordinateur, mobilier, machine, logiciel coûteux : les biens durables de l'entreprise, suivis ici et transmis à votre expert-comptable avec l'export.</source>
            <translation>Computer, furniture, machine, expensive software: the business's durable goods, tracked here and sent to your accountant with the export.</translation>
        </message>
        <message>
            <source>Plan d'amortissement</source>
            <translation>Depreciation schedule</translation>
        </message>
        <message>
            <source>Prix de cession (€)</source>
            <translation>Disposal price (€)</translation>
        </message>
        <message>
            <source>Prix de revient (€)</source>
            <translation>Cost (€)</translation>
        </message>
        <message>
            <source>Prix de revient : prix d'achat et frais, hors TVA si vous la récupérez, TVA comprise sinon. Durée d'usage à vérifier pour votre bien.</source>
            <translation>Cost: purchase price and expenses, excluding VAT if you recover it, including VAT otherwise. Check the useful life for your asset.</translation>
        </message>
        <message>
            <source>Période close : ce bien ne se modifie plus</source>
            <translation>Closed period: this asset can no longer change</translation>
        </message>
        <message>
            <source>Retirer cette immobilisation ?</source>
            <translation>Remove this fixed asset?</translation>
        </message>
        <message>
            <source>Retirer l'immobilisation</source>
            <translation>Remove the fixed asset</translation>
        </message>
        <message>
            <source>Répartition et exonérations éventuelles (art. 151 septies du CGI) à vérifier avant la déclaration.</source>
            <translation>Split and possible exemptions (art. 151 septies of the CGI) to be checked before filing.</translation>
        </message>
        <message>
            <source>Un achat durable de plus de 500 € HT s'immobilise depuis sa fiche de dépense (« %1 ») ; ajoutez ici un bien acheté avant de passer au réel. Amortissement linéaire au prorata depuis la mise en service.</source>
            <translation>A durable purchase over €500 excluding VAT is capitalised from its expense form ("%1"); add here an asset bought before you moved to the real regime. Straight-line depreciation, prorated from the in-service date.</translation>
        </message>
        <message>
            <source>Un achat durable de plus de 500 € HT s'immobilise depuis sa fiche de dépense (« %1 ») ; ajoutez ici un bien acquis avant d'utiliser Tavolin. Plan d'amortissement linéaire indicatif : l'achat figure dans l'export pour l'expert-comptable, qui passe les dotations à la clôture de l'exercice.</source>
            <translation>A durable purchase over €500 excluding VAT is capitalised from its expense form ("%1"); add here an asset acquired before you used Tavolin. Indicative straight-line schedule: the purchase is in the export for your accountant, who books the depreciation when the year is closed.</translation>
        </message>
        <message>
            <source>Valeur nette à la cession %1</source>
            <translation>Net book value at disposal %1</translation>
        </message>
        <message>
            <source>cédé le %1</source>
            <translation>disposed of on %1</translation>
        </message>
        <message>
            <source>dont %1 à court terme et %2 à long terme</source>
            <translation>of which %1 short-term and %2 long-term</translation>
        </message>
        <message>
            <source>dont déductible %1</source>
            <translation>of which deductible %1</translation>
        </message>
        <message>
            <source>dotation %1</source>
            <translation>depreciation %1</translation>
        </message>
        <message>
            <source>mis en service le %1</source>
            <translation>in service since %1</translation>
        </message>
        <message>
            <source>moins-value de %1</source>
            <translation>capital loss of %1</translation>
        </message>
        <message>
            <source>part pro %1</source>
            <translation>business share %1</translation>
        </message>
        <message>
            <source>plus-value de %1</source>
            <translation>capital gain of %1</translation>
        </message>
        <message>
            <source>valeur nette %1</source>
            <translation>net value %1</translation>
        </message>
        <message>
            <source>à court terme</source>
            <translation>short-term</translation>
        </message>
    </context>
</TS>
