<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Achats</source>
            <translation>Compras</translation>
        </message>
        <message>
            <source>Autres frais de déplacements</source>
            <translation>Otros gastos de desplazamiento</translation>
        </message>
        <message>
            <source>Autres frais divers de gestion</source>
            <translation>Otros gastos diversos de gestión</translation>
        </message>
        <message>
            <source>Autres impôts</source>
            <translation>Otros impuestos</translation>
        </message>
        <message>
            <source>Bénéfice (ligne 38 – ligne 45)</source>
            <translation>Beneficio (línea 38 – línea 45)</translation>
        </message>
        <message>
            <source>Charges sociales personnelles</source>
            <translation>Cotizaciones sociales personales</translation>
        </message>
        <message>
            <source>Contribution sociale généralisée déductible</source>
            <translation>Contribución social generalizada deducible (CSG)</translation>
        </message>
        <message>
            <source>Contribution économique territoriale</source>
            <translation>Contribución económica territorial (CET)</translation>
        </message>
        <message>
            <source>Divers à réintégrer (part personnelle des dépenses et amortissements à usage mixte)</source>
            <translation>Diversos a reintegrar (parte personal de gastos y amortizaciones de uso mixto)</translation>
        </message>
        <message>
            <source>Dotation aux amortissements</source>
            <translation>Dotación a las amortizaciones</translation>
        </message>
        <message>
            <source>Déficit (ligne 45 – ligne 38)</source>
            <translation>Déficit (línea 45 – línea 38)</translation>
        </message>
        <message>
            <source>Excédent (ligne 7 – ligne 33)</source>
            <translation>Excedente (línea 7 – línea 33)</translation>
        </message>
        <message>
            <source>Fournitures de bureau, frais de documentation, de correspondance et de téléphone</source>
            <translation>Material de oficina, documentación, correspondencia y teléfono</translation>
        </message>
        <message>
            <source>Frais de réception, de représentation et de congrès</source>
            <translation>Gastos de recepción, representación y congresos</translation>
        </message>
        <message>
            <source>Frais de véhicules</source>
            <translation>Gastos de vehículos</translation>
        </message>
        <message>
            <source>Frais divers de gestion</source>
            <translation>Gastos diversos de gestión</translation>
        </message>
        <message>
            <source>Frais financiers</source>
            <translation>Gastos financieros</translation>
        </message>
        <message>
            <source>Honoraires ne constituant pas des rétrocessions</source>
            <translation>Honorarios que no constituyen retrocesiones</translation>
        </message>
        <message>
            <source>Insuffisance (ligne 33 – ligne 7)</source>
            <translation>Insuficiencia (línea 33 – línea 7)</translation>
        </message>
        <message>
            <source>Moins-values à court terme</source>
            <translation>Minusvalías a corto plazo</translation>
        </message>
        <message>
            <source>Montant net des recettes</source>
            <translation>Importe neto de los ingresos</translation>
        </message>
        <message>
            <source>Personnel intérimaire</source>
            <translation>Personal temporal</translation>
        </message>
        <message>
            <source>Pertes diverses</source>
            <translation>Pérdidas diversas</translation>
        </message>
        <message>
            <source>Petit outillage</source>
            <translation>Pequeño utillaje</translation>
        </message>
        <message>
            <source>Plus-values à court terme</source>
            <translation>Plusvalías a corto plazo</translation>
        </message>
        <message>
            <source>Primes d'assurances</source>
            <translation>Primas de seguros</translation>
        </message>
        <message>
            <source>Recettes encaissées y compris les remboursements de frais</source>
            <translation>Ingresos cobrados, incluidos los reembolsos de gastos</translation>
        </message>
        <message>
            <source>Taxe sur la valeur ajoutée</source>
            <translation>Impuesto sobre el valor añadido</translation>
        </message>
        <message>
            <source>Total (lignes 34 à 37)</source>
            <translation>Total (líneas 34 a 37)</translation>
        </message>
        <message>
            <source>Total (lignes 39 à 44)</source>
            <translation>Total (líneas 39 a 44)</translation>
        </message>
        <message>
            <source>Total : %1</source>
            <translation>Total: %1</translation>
        </message>
        <message>
            <source>Total des dépenses (lignes 8 à 32)</source>
            <translation>Total de gastos (líneas 8 a 32)</translation>
        </message>
        <message>
            <source>Total des recettes</source>
            <translation>Total de ingresos</translation>
        </message>
        <message>
            <source>Transport et déplacements</source>
            <translation>Transporte y desplazamientos</translation>
        </message>
        <message>
            <source>Travaux, fournitures et services extérieurs</source>
            <translation>Trabajos, suministros y servicios exteriores</translation>
        </message>
        <message>
            <source>dont cotisations facultatives Madelin</source>
            <translation>de las cuales cotizaciones voluntarias Madelin</translation>
        </message>
        <message>
            <source>dont facultatives aux nouveaux plans d'épargne retraite</source>
            <translation>de las cuales voluntarias a los nuevos planes de ahorro para la jubilación</translation>
        </message>
        <message>
            <source>dont obligatoires</source>
            <translation>de las cuales obligatorias</translation>
        </message>
        <message>
            <source>TVA %1 — déclaration %2</source>
            <translation>IVA %1 — declaración %2</translation>
        </message>
        <message>
            <source>À payer %1 (ligne 28)</source>
            <translation>A pagar %1 (línea 28)</translation>
        </message>
        <message>
            <source>Crédit de TVA %1 (ligne 25)</source>
            <translation>Crédito de IVA %1 (línea 25)</translation>
        </message>
        <message>
            <source>ligne %1</source>
            <translation>línea %1</translation>
        </message>
        <message>
            <source>collectée à %1 : base %2 · TVA %3</source>
            <translation>repercutida al %1: base %2 · IVA %3</translation>
        </message>
        <message>
            <source>ligne 19 immobilisations %1</source>
            <translation>línea 19 inmovilizado %1</translation>
        </message>
        <message>
            <source>ligne 20 autres biens et services %1</source>
            <translation>línea 20 otros bienes y servicios %1</translation>
        </message>
        <message>
            <source>ligne 23 total déductible %1</source>
            <translation>línea 23 total deducible %1</translation>
        </message>
        <message>
            <source>Année 2026 : TVA collectée %1, déductible %2. Au régime simplifié, c'est la dernière déclaration annuelle (CA12), à déposer au plus tard le 4 mai 2027.</source>
            <translation>Año 2026: IVA repercutido %1, deducible %2. En el régimen simplificado es la última declaración anual (CA12), que debe presentarse a más tardar el 4 de mayo de 2027.</translation>
        </message>
        <message>
            <source>Prestations de services : TVA due sur les encaissements (sauf option pour les débits) ; TVA déductible au paiement des dépenses de la période, part professionnelle seulement. Lignes de la déclaration CA3 (n° 3310-CA3-SD), montants arrondis à l'euro, à déclarer et payer en ligne sur %1. Le régime simplifié (CA12 annuelle) est supprimé le 1er janvier 2027 : ensuite, déclaration trimestrielle jusqu'à 1 million d'euros de chiffre d'affaires, mensuelle au-delà ou sur option.</source>
            <translation>Prestaciones de servicios: IVA devengado en los cobros (salvo opción por los débitos); IVA deducible al pagar los gastos del periodo, solo la parte profesional. Líneas de la declaración CA3 (n.º 3310-CA3-SD), importes redondeados al euro, que se declaran y pagan en línea en %1. El régimen simplificado (CA12 anual) se suprime el 1 de enero de 2027: después, declaración trimestral hasta 1 millón de euros de volumen de negocios, mensual por encima o por opción.</translation>
        </message>
        <message>
            <source>Aucune TVA encaissée ni payée cette année.</source>
            <translation>Ningún IVA cobrado ni pagado este año.</translation>
        </message>
        <message>
            <source>%1 dépense(s) dans « Impôts et cotisations » : classez-les en cotisations sociales, CSG déductible, CFE ou autres impôts (comptées en « Autres impôts » en attendant).</source>
            <translation>%1 gasto(s) en «Impuestos y cotizaciones»: clasifíquelos en cotizaciones sociales, CSG deducible, CFE u otros impuestos (contados en «Otros impuestos» mientras tanto).</translation>
        </message>
        <message>
            <source>Aide à la déclaration 2035 — revenus %1</source>
            <translation>Ayuda para la declaración 2035 — ingresos %1</translation>
        </message>
        <message>
            <source>Comptabilité tenue hors taxe (case CV), résultat d'après les règles « recettes-dépenses » (case AK). Montants en euros, sans les centimes, comme sur le formulaire.</source>
            <translation>Contabilidad llevada sin impuestos (casilla CV), resultado según las reglas de «ingresos-gastos» (casilla AK). Importes en euros, sin céntimos, como en el formulario.</translation>
        </message>
        <message>
            <source>Débours (AB) et honoraires rétrocédés (AC) ne sont pas suivis par Tavolin : ajoutez-les s'il y en a. Information générale, à vérifier avant de déclarer.</source>
            <translation>Tavolin no sigue los suplidos (AB) ni los honorarios retrocedidos (AC): añádalos si los hay. Información general, a verificar antes de declarar.</translation>
        </message>
        <message>
            <source>Frais de véhicule : plafond d'amortissement des véhicules de tourisme et barème kilométrique ne sont pas calculés par Tavolin, à vérifier.</source>
            <translation>Gastos de vehículo: Tavolin no calcula el límite de amortización de los turismos ni el baremo kilométrico; verifíquelo.</translation>
        </message>
        <message>
            <source>Franchise en base de TVA : cochez « Non assujetti à la TVA » (case AT). Résultat d'après les règles « recettes-dépenses » (case AK). Montants en euros, sans les centimes, comme sur le formulaire.</source>
            <translation>Franquicia de IVA: marque «No sujeto al IVA» (casilla AT). Resultado según las reglas de «ingresos-gastos» (casilla AK). Importes en euros, sin céntimos, como en el formulario.</translation>
        </message>
        <message>
            <source>Liasse 2035, 2035-A et 2035-B à déposer en ligne (obligatoire ; 15 jours de plus accordés aux télédéclarations), puis le bénéfice à reporter sur votre déclaration de revenus (2042-C-PRO).</source>
            <translation>Formularios 2035, 2035-A y 2035-B que se presentan en línea (obligatorio; 15 días más para las declaraciones telemáticas), y luego el beneficio que se traslada a su declaración de la renta (2042-C-PRO).</translation>
        </message>
        <message>
            <source>Montant des immobilisations (bases amortissables hors TVA déductible)</source>
            <translation>Importe del inmovilizado (bases amortizables sin IVA deducible)</translation>
        </message>
        <message>
            <source>Plus-value à long terme de %1 : elle ne s'ajoute pas à la 2035-B, elle se déclare en page 1 de la 2035 (taux de 12,8 %) puis sur la 2042-C-PRO.</source>
            <translation>Plusvalía a largo plazo de %1: no se suma en la 2035-B, se declara en la página 1 de la 2035 (tipo del 12,8 %) y luego en la 2042-C-PRO.</translation>
        </message>
        <message>
            <source>Plus-values : exonération possible après cinq ans d'activité si la moyenne de vos recettes ne dépasse pas 90 000 € (partielle jusqu'à 126 000 €, art. 151 septies du CGI), non calculée par Tavolin.</source>
            <translation>Plusvalías: exención posible tras cinco años de actividad si la media de sus ingresos no supera 90 000 € (parcial hasta 126 000 €, art. 151 septies del CGI), no calculada por Tavolin.</translation>
        </message>
        <message>
            <source>Repas : seule la part entre %1 (repas à domicile) et %2 par repas est déductible en %3 ; saisissez le montant déductible (BOI-BNC-BASE-40-60-60).</source>
            <translation>Comidas: solo la parte entre %1 (comida en casa) y %2 por comida es deducible en %3; introduzca el importe deducible (BOI-BNC-BASE-40-60-60).</translation>
        </message>
        <message>
            <source>TVA afférente aux achats (hors immobilisations)</source>
            <translation>IVA de las compras (sin inmovilizado)</translation>
        </message>
        <message>
            <source>TVA afférente aux recettes brutes</source>
            <translation>IVA de los ingresos brutos</translation>
        </message>
        <message>
            <source>Bénéfice imposé à l'impôt sur le revenu, au nom de l'associé (BIC ou BNC), sauf option pour l'impôt sur les sociétés ; le gérant associé unique est travailleur indépendant.</source>
            <translation>Beneficio gravado por el impuesto sobre la renta a nombre del socio (BIC o BNC), salvo opción por el impuesto de sociedades; el gerente socio único es trabajador autónomo.</translation>
        </message>
        <message>
            <source>Bénéfice imposé à l'impôt sur les sociétés ; le président rémunéré est assimilé salarié.</source>
            <translation>Beneficio gravado por el impuesto de sociedades; el presidente remunerado se asimila a asalariado.</translation>
        </message>
        <message>
            <source>Comptabilité d'engagement, exercice à la date de clôture choisie : Tavolin suit les dépenses à payer et les immobilisations et prépare l'export pour l'expert-comptable (FEC et pièces).</source>
            <translation>Contabilidad de devengo, ejercicio en la fecha de cierre elegida: Tavolin sigue los gastos por pagar y el inmovilizado y prepara la exportación para el gestor (FEC y justificantes).</translation>
        </message>
        <message>
            <source>Déclaration contrôlée : comptabilité de trésorerie sur l'année civile, livre-journal et déclaration 2035, que Tavolin prépare.</source>
            <translation>Declaración controlada: contabilidad de caja en el año natural, libro diario y declaración 2035, que Tavolin prepara.</translation>
        </message>
        <message>
            <source>Entrepreneur individuel au régime micro</source>
            <translation>Empresario individual en régimen micro</translation>
        </message>
        <message>
            <source>Entrepreneur individuel au régime réel</source>
            <translation>Empresario individual en régimen real</translation>
        </message>
        <message>
            <source>Franchise de TVA, seuil de base (services)</source>
            <translation>Franquicia de IVA, umbral básico (servicios)</translation>
        </message>
        <message>
            <source>Franchise de TVA, seuil de base (vente)</source>
            <translation>Franquicia de IVA, umbral básico (venta)</translation>
        </message>
        <message>
            <source>Franchise de TVA, seuil majoré (services)</source>
            <translation>Franquicia de IVA, umbral incrementado (servicios)</translation>
        </message>
        <message>
            <source>Franchise de TVA, seuil majoré (vente)</source>
            <translation>Franquicia de IVA, umbral incrementado (venta)</translation>
        </message>
        <message>
            <source>Plafond du micro (services)</source>
            <translation>Límite del régimen micro (servicios)</translation>
        </message>
        <message>
            <source>Plafond du micro (vente)</source>
            <translation>Límite del régimen micro (venta)</translation>
        </message>
        <message>
            <source>Réel simplifié jusqu'à %1 de chiffre d'affaires hors taxe, réel normal au-delà : déclaration 2031, établie avec votre expert-comptable.</source>
            <translation>Régimen real simplificado hasta %1 de volumen de negocios sin impuestos, real normal por encima: declaración 2031, elaborada con su gestor.</translation>
        </message>
        <message>
            <source>TVA facturée</source>
            <translation>IVA facturado</translation>
        </message>
        <message>
            <source>activité libérale (BNC)</source>
            <translation>actividad liberal (BNC)</translation>
        </message>
        <message>
            <source>activité libérale réglementée (BNC)</source>
            <translation>actividad liberal regulada (BNC)</translation>
        </message>
        <message>
            <source>franchise de TVA</source>
            <translation>franquicia de IVA</translation>
        </message>
        <message>
            <source>prestations de services artisanales (BIC)</source>
            <translation>prestaciones de servicios artesanales (BIC)</translation>
        </message>
        <message>
            <source>prestations de services commerciales (BIC)</source>
            <translation>prestaciones de servicios comerciales (BIC)</translation>
        </message>
        <message>
            <source>vente de marchandises (BIC)</source>
            <translation>venta de mercancías (BIC)</translation>
        </message>
        <message>
            <source>Période du %1 au %2</source>
            <translation>Periodo del %1 al %2</translation>
        </message>
        <message>
            <source>CA %1</source>
            <translation>Facturación %1</translation>
        </message>
        <message>
            <source>cotisations ≈ %1</source>
            <translation>cotizaciones ≈ %1</translation>
        </message>
        <message>
            <source>Dans %1 jour(s)</source>
            <translation>En %1 día(s)</translation>
        </message>
        <message>
            <source>Passée le %1</source>
            <translation>Vencida el %1</translation>
        </message>
        <message>
            <source>un montant par trimestre à saisir (Déclarations)</source>
            <translation>un importe por trimestre que introducir (Declaraciones)</translation>
        </message>
        <message>
            <source>un montant par mois à saisir (Déclarations)</source>
            <translation>un importe por mes que introducir (Declaraciones)</translation>
        </message>
        <message>
            <source>Aide à la déclaration et livre-journal dans Déclarations.</source>
            <translation>Ayuda para la declaración y libro diario en Declaraciones.</translation>
        </message>
        <message>
            <source>Prochaines échéances</source>
            <translation>Próximos vencimientos</translation>
        </message>
        <message>
            <source>Aide à la 2035 en PDF…</source>
            <translation>Ayuda para el 2035 en PDF…</translation>
        </message>
        <message>
            <source>Autoentrepreneur</source>
            <translation>Autoempresario</translation>
        </message>
        <message>
            <source>Cotisations ≈ %1</source>
            <translation>Cotizaciones ≈ %1</translation>
        </message>
        <message>
            <source>Du %1 au %2</source>
            <translation>Del %1 al %2</translation>
        </message>
        <message>
            <source>Déclaration 2035, TVA, CFE et export pour l'expert-comptable</source>
            <translation>Declaración 2035, IVA, CFE y exportación para el contable</translation>
        </message>
        <message>
            <source>Export pour l'expert-comptable, TVA et CFE</source>
            <translation>Exportación para el contable, IVA y CFE</translation>
        </message>
        <message>
            <source>Exporter les déclarations en PDF</source>
            <translation>Exportar las declaraciones en PDF</translation>
        </message>
        <message>
            <source>Franchise en base de TVA : vos factures ne portent pas de TVA, il n'y en a pas à déclarer. Le seuil est suivi au tableau de bord.</source>
            <translation>Franquicia del IVA: sus facturas no llevan IVA, no hay nada que declarar. El umbral se sigue en el panel.</translation>
        </message>
        <message>
            <source>Livre-journal en CSV (tableur)…</source>
            <translation>Libro diario en CSV (hoja de cálculo)…</translation>
        </message>
        <message>
            <source>Livre-journal en PDF…</source>
            <translation>Libro diario en PDF…</translation>
        </message>
        <message>
            <source>Montants à déclarer : recettes encaissées sur la période. Cotisations estimées avec les barèmes intégrés ; le montant exact est calculé par l'URSSAF.</source>
            <translation>Importes que declarar: ingresos cobrados en el periodo. Cotizaciones estimadas con los baremos integrados; el importe exacto lo calcula la URSSAF.</translation>
        </message>
        <message>
            <source>Ouvrir l'espace professionnel d'%1</source>
            <translation>Abrir el espacio profesional de %1</translation>
        </message>
        <message>
            <source>Sur le formulaire de l'URSSAF, un montant par mois :</source>
            <translation>En el formulario de la URSSAF, un importe por mes:</translation>
        </message>
        <message>
            <source>Sur le formulaire de l'URSSAF, un montant par trimestre :</source>
            <translation>En el formulario de la URSSAF, un importe por trimestre:</translation>
        </message>
        <message>
            <source>dont ACRE − %1</source>
            <translation>de ello ACRE − %1</translation>
        </message>
        <message>
            <source>du %1 au %2</source>
            <translation>del %1 al %2</translation>
        </message>
        <message>
            <source>l. %1</source>
            <translation>l. %1</translation>
        </message>
        <message>
            <source>première déclaration</source>
            <translation>primera declaración</translation>
        </message>
        <message>
            <source>période en cours</source>
            <translation>periodo en curso</translation>
        </message>
        <message>
            <source>À déclarer avant le %1</source>
            <translation>A declarar antes del %1</translation>
        </message>
        <message>
            <source>à venir</source>
            <translation>próximamente</translation>
        </message>
    </context>
</TS>
