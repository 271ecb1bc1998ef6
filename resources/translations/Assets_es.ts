<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source> · linéaire </source>
            <translation> · lineal en </translation>
        </message>
        <message>
            <source>%1 bien(s) · dotation %2 : %3</source>
            <translation>%1 bien(es) · amortización %2: %3</translation>
        </message>
        <message>
            <source>%1 sur %2</source>
            <translation>%1 en %2</translation>
        </message>
        <message>
            <source>%1 · %2 par an</source>
            <translation>%1 · %2 al año</translation>
        </message>
        <message>
            <source>Aucune immobilisation en %1</source>
            <translation>Ningún inmovilizado en %1</translation>
        </message>
        <message>
            <source>Bien acheté par une dépense : son prix de revient vient de la dépense (hors TVA si vous la récupérez) et la dépense n'est plus déduite en charge.</source>
            <translation>Bien comprado mediante un gasto: su coste procede del gasto (sin IVA si lo recupera) y el gasto ya no se deduce como carga.</translation>
        </message>
        <message>
            <source>Bien cédé (vendu, donné, mis au rebut)</source>
            <translation>Bien cedido (vendido, donado, desechado)</translation>
        </message>
        <message>
            <source>Coût, dates, durée et part professionnelle ne se modifient plus et le bien ne se retire plus du registre. La cession reste possible, à une date ouverte.</source>
            <translation>El coste, las fechas, la duración y la parte profesional ya no se modifican y el bien ya no se retira del registro. La cesión sigue siendo posible, en una fecha abierta.</translation>
        </message>
        <message>
            <source>Date d'acquisition</source>
            <translation>Fecha de adquisición</translation>
        </message>
        <message>
            <source>Date de cession</source>
            <translation>Fecha de cesión</translation>
        </message>
        <message>
            <source>Dotation %1</source>
            <translation>Amortización %1</translation>
        </message>
        <message>
            <source>Durée d'amortissement</source>
            <translation>Duración de amortización</translation>
        </message>
        <message>
            <source>Ex. : Ordinateur portable</source>
            <translation>Ej.: Ordenador portátil</translation>
        </message>
        <message>
            <source>La date de mise en service ne peut pas précéder la date d'acquisition : corrigez l'une ou l'autre.</source>
            <translation>La fecha de puesta en servicio no puede ser anterior a la fecha de adquisición: corrija una u otra.</translation>
        </message>
        <message>
            <source>Le bien sort du registre des immobilisations ; sa dépense d'achat reste et redevient une charge déduite en une fois.</source>
            <translation>El bien sale del registro de inmovilizados; su gasto de compra se mantiene y vuelve a ser una carga deducida de una vez.</translation>
        </message>
        <message>
            <source>Le bien sort du registre des immobilisations.</source>
            <translation>El bien sale del registro de inmovilizados.</translation>
        </message>
        <message>
            <source>Le registre des immobilisations et des amortissements est obligatoire au régime réel (art. 99 du CGI) : ordinateur, mobilier, logiciel coûteux…</source>
            <translation>El registro de inmovilizados y amortizaciones es obligatorio en el régimen real (art. 99 del CGI): ordenador, mobiliario, software costoso…</translation>
        </message>
        <message>
            <source>Nouvelle immobilisation</source>
            <translation>Nuevo inmovilizado</translation>
        </message>
        <message>
            <source>Ordinateur, mobilier, machine, logiciel coûteux : les biens durables de l'entreprise, suivis ici et transmis à votre expert-comptable avec l'export.</source>
            <translation>Ordenador, mobiliario, máquina, software costoso: los bienes duraderos de la empresa, seguidos aquí y enviados a su asesor contable con la exportación.</translation>
        </message>
        <message>
            <source>Plan d'amortissement</source>
            <translation>Plan de amortización</translation>
        </message>
        <message>
            <source>Prix de cession (€)</source>
            <translation>Precio de cesión (€)</translation>
        </message>
        <message>
            <source>Prix de revient (€)</source>
            <translation>Precio de coste (€)</translation>
        </message>
        <message>
            <source>Prix de revient : prix d'achat et frais, hors TVA si vous la récupérez, TVA comprise sinon. Durée d'usage à vérifier pour votre bien.</source>
            <translation>Precio de coste: precio de compra y gastos, sin IVA si lo recupera, con IVA en caso contrario. Compruebe la vida útil de su bien.</translation>
        </message>
        <message>
            <source>Période close : ce bien ne se modifie plus</source>
            <translation>Periodo cerrado: este bien ya no se modifica</translation>
        </message>
        <message>
            <source>Retirer cette immobilisation ?</source>
            <translation>¿Retirar este inmovilizado?</translation>
        </message>
        <message>
            <source>Retirer l'immobilisation</source>
            <translation>Retirar el inmovilizado</translation>
        </message>
        <message>
            <source>Répartition et exonérations éventuelles (art. 151 septies du CGI) à vérifier avant la déclaration.</source>
            <translation>Reparto y posibles exenciones (art. 151 septies del CGI) que deben comprobarse antes de la declaración.</translation>
        </message>
        <message>
            <source>Un achat durable de plus de 500 € HT s'immobilise depuis sa fiche de dépense (« %1 ») ; ajoutez ici un bien acheté avant de passer au réel. Amortissement linéaire au prorata depuis la mise en service.</source>
            <translation>Una compra duradera de más de 500 € sin IVA se inmoviliza desde su ficha de gasto («%1»); añada aquí un bien comprado antes de pasar al régimen real. Amortización lineal prorrateada desde la puesta en servicio.</translation>
        </message>
        <message>
            <source>Un achat durable de plus de 500 € HT s'immobilise depuis sa fiche de dépense (« %1 ») ; ajoutez ici un bien acquis avant d'utiliser Tavolin. Plan d'amortissement linéaire indicatif : l'achat figure dans l'export pour l'expert-comptable, qui passe les dotations à la clôture de l'exercice.</source>
            <translation>Una compra duradera de más de 500 € sin IVA se inmoviliza desde su ficha de gasto («%1»); añada aquí un bien adquirido antes de usar Tavolin. Plan de amortización lineal orientativo: la compra figura en la exportación para el asesor contable, que registra las amortizaciones al cierre del ejercicio.</translation>
        </message>
        <message>
            <source>Valeur nette à la cession %1</source>
            <translation>Valor neto en la cesión %1</translation>
        </message>
        <message>
            <source>cédé le %1</source>
            <translation>cedido el %1</translation>
        </message>
        <message>
            <source>dont %1 à court terme et %2 à long terme</source>
            <translation>de la que %1 a corto plazo y %2 a largo plazo</translation>
        </message>
        <message>
            <source>dont déductible %1</source>
            <translation>de la que deducible %1</translation>
        </message>
        <message>
            <source>dotation %1</source>
            <translation>amortización %1</translation>
        </message>
        <message>
            <source>mis en service le %1</source>
            <translation>en servicio desde el %1</translation>
        </message>
        <message>
            <source>moins-value de %1</source>
            <translation>minusvalía de %1</translation>
        </message>
        <message>
            <source>part pro %1</source>
            <translation>parte profesional %1</translation>
        </message>
        <message>
            <source>plus-value de %1</source>
            <translation>plusvalía de %1</translation>
        </message>
        <message>
            <source>valeur nette %1</source>
            <translation>valor neto %1</translation>
        </message>
        <message>
            <source>à court terme</source>
            <translation>a corto plazo</translation>
        </message>
    </context>
</TS>
