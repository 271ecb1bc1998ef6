<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>6,8 points de CSG sur 9,2 sont déductibles : reprenez le montant de l'attestation de versement de la CSG-CRDS envoyée par l'URSSAF.</source>
            <translation>6,8 de los 9,2 puntos de CSG son deducibles: tome el importe del certificado de pago de la CSG-CRDS enviado por la URSSAF.</translation>
        </message>
        <message>
            <source>Amortissement linéaire de %1 (%2 par an) : %3 en %4, au prorata depuis la mise en service. Durée d'usage à vérifier pour votre bien.</source>
            <translation>Amortización lineal de %1 (%2 al año): %3 en %4, prorrateado desde la puesta en servicio. Compruebe la vida útil de su bien.</translation>
        </message>
        <message>
            <source>Annulée par l'écriture inverse du %1 (%2).</source>
            <translation>Anulado por el asiento inverso del %1 (%2).</translation>
        </message>
        <message>
            <source>Ce fichier n'est ni un PDF ni une image lisible : il reste conservé dans les données.</source>
            <translation>Este archivo no es un PDF ni una imagen legible: se conserva en los datos.</translation>
        </message>
        <message>
            <source>Comptabilité d'engagement : la charge compte à la date de la facture, la dette jusqu'au paiement. Un mouvement bancaire relié (Banque) la marque payée à sa date.</source>
            <translation>Contabilidad de devengo: el gasto cuenta en la fecha de la factura y la deuda hasta el pago. Un movimiento bancario vinculado (Banco) lo marca pagado en su fecha.</translation>
        </message>
        <message>
            <source>Comptes clos jusqu'au %1. Une erreur se corrige par une écriture inverse, qui annule cette pièce à la date d'aujourd'hui.</source>
            <translation>Cuentas cerradas hasta el %1. Un error se corrige con un asiento inverso, que anula este justificante con fecha de hoy.</translation>
        </message>
        <message>
            <source>Créer l'écriture inverse</source>
            <translation>Crear el asiento inverso</translation>
        </message>
        <message>
            <source>L'avoir %1 de %2 est déjà dans vos dépenses.</source>
            <translation>La factura rectificativa %1 de %2 ya está en sus gastos.</translation>
        </message>
        <message>
            <source>La récurrence s'arrête à l'enregistrement : les dépenses déjà créées restent.</source>
            <translation>La recurrencia se detiene al guardar: los gastos ya creados se mantienen.</translation>
        </message>
        <message>
            <source>Les factures de vos fournisseurs enregistrées avant leur paiement (case « Facture à payer » de la fiche) restent ici jusqu'à leur règlement.</source>
            <translation>Las facturas de sus proveedores registradas antes de su pago (casilla «Factura por pagar» de la ficha) permanecen aquí hasta su liquidación.</translation>
        </message>
        <message>
            <source>Notez chaque dépense avec son justificatif : votre comptabilité et le registre des achats s'en servent.</source>
            <translation>Anote cada gasto con su justificante: su contabilidad y el registro de compras los utilizan.</translation>
        </message>
        <message>
            <source>Paiement d'une facture</source>
            <translation>Pago de una factura</translation>
        </message>
        <message>
            <source>Plus de 500 € HT : un bien durable (ordinateur, mobilier…) s'immobilise et s'amortit ; en dessous, ou pour une charge courante, la dépense se déduit tout de suite.</source>
            <translation>Más de 500 € sin IVA: un bien duradero (ordenador, mobiliario…) se inmoviliza y se amortiza; por debajo, o para un gasto corriente, el gasto se deduce de inmediato.</translation>
        </message>
        <message>
            <source>TVA d'un véhicule de tourisme et de ses frais non déductible ; carburant : 80 % de la TVA (gazole, essence). Laissez la TVA déductible à zéro sinon.</source>
            <translation>El IVA de un turismo y sus gastos no es deducible; carburante: 80 % del IVA (gasóleo, gasolina). En otro caso deje el IVA deducible a cero.</translation>
        </message>
        <message>
            <source>TVA de l'hébergement (hôtel) non déductible : ne la portez pas en TVA déductible.</source>
            <translation>El IVA del alojamiento (hotel) no es deducible: no lo indique como IVA deducible.</translation>
        </message>
        <message>
            <source>Un encaissement de %1, daté d'aujourd'hui, annulera celui-ci (« Annulation : … »). Saisissez ensuite, si besoin, la recette corrigée.</source>
            <translation>Un cobro de %1, con fecha de hoy, anulará este («Annulation : …»). Después introduzca, si es necesario, el ingreso corregido.</translation>
        </message>
        <message>
            <source>Un encaissement de %1, daté d'aujourd'hui, annulera celui-ci ; il reste alors à encaisser sur la facture %2. Enregistrez ensuite le bon paiement depuis la facture.</source>
            <translation>Un cobro de %1, con fecha de hoy, anulará este; la factura %2 quedará entonces pendiente de cobro. Registre después el pago correcto desde la factura.</translation>
        </message>
        <message>
            <source>Une nouvelle dépense de %1, datée d'aujourd'hui, annulera celle-ci (« Annulation : … », même fournisseur et même catégorie). Vous pourrez ensuite saisir la dépense corrigée.</source>
            <translation>Un nuevo gasto de %1, con fecha de hoy, anulará este («Annulation : …», mismo proveedor y misma categoría). Después podrá introducir el gasto corregido.</translation>
        </message>
        <message>
            <source> · dont %1 en retard</source>
            <translation> · %1 vencida(s)</translation>
        </message>
        <message>
            <source>%1 ans et %2 mois</source>
            <translation>%1 años y %2 meses</translation>
        </message>
        <message>
            <source>%1 ans et 1 mois</source>
            <translation>%1 años y 1 mes</translation>
        </message>
        <message>
            <source>%1 ans</source>
            <translation>%1 años</translation>
        </message>
        <message>
            <source>%1 dépense(s) · %2</source>
            <translation>%1 gasto(s) · %2</translation>
        </message>
        <message>
            <source>%1 encaissement(s) · %2</source>
            <translation>%1 cobro(s) · %2</translation>
        </message>
        <message>
            <source>%1 mois</source>
            <translation>%1 meses</translation>
        </message>
        <message>
            <source>%1 à payer · %2</source>
            <translation>%1 por pagar · %2</translation>
        </message>
        <message>
            <source>%1 — %2 — reste %3</source>
            <translation>%1 — %2 — quedan %3</translation>
        </message>
        <message>
            <source>1 an et %1 mois</source>
            <translation>1 año y %1 meses</translation>
        </message>
        <message>
            <source>1 an et 1 mois</source>
            <translation>1 año y 1 mes</translation>
        </message>
        <message>
            <source>1 an</source>
            <translation>1 año</translation>
        </message>
        <message>
            <source>1 mois</source>
            <translation>1 mes</translation>
        </message>
        <message>
            <source>Agencements et installations</source>
            <translation>Acondicionamientos e instalaciones</translation>
        </message>
        <message>
            <source>Aperçu impossible</source>
            <translation>Vista previa imposible</translation>
        </message>
        <message>
            <source>Aucune (recette sans facture)</source>
            <translation>Ninguna (ingreso sin factura)</translation>
        </message>
        <message>
            <source>Aucune dépense à payer</source>
            <translation>Ningún gasto por pagar</translation>
        </message>
        <message>
            <source>Aucune dépense</source>
            <translation>Ningún gasto</translation>
        </message>
        <message>
            <source>Aucune facture en attente de paiement</source>
            <translation>Ninguna factura pendiente de pago</translation>
        </message>
        <message>
            <source>Aucune recette en %1</source>
            <translation>Ningún ingreso en %1</translation>
        </message>
        <message>
            <source>Autre bien</source>
            <translation>Otro bien</translation>
        </message>
        <message>
            <source>Calculer la TVA comprise dans le montant TTC</source>
            <translation>Calcular el IVA incluido en el importe con IVA</translation>
        </message>
        <message>
            <source>Comptabilité de trésorerie : la dépense compte à la date de son paiement. Un mouvement bancaire relié (Banque) la marque payée à sa date.</source>
            <translation>Contabilidad de caja: el gasto cuenta en la fecha de su pago. Un movimiento bancario vinculado (Banco) lo marca pagado en su fecha.</translation>
        </message>
        <message>
            <source>Corriger par une écriture inverse ?</source>
            <translation>¿Corregir con un asiento inverso?</translation>
        </message>
        <message>
            <source>Corriger par une écriture inverse</source>
            <translation>Corregir con un asiento inverso</translation>
        </message>
        <message>
            <source>Durée</source>
            <translation>Duración</translation>
        </message>
        <message>
            <source>Dépense récurrente : %1</source>
            <translation>Gasto recurrente: %1</translation>
        </message>
        <message>
            <source>En micro-entreprise, les dépenses ne réduisent pas les cotisations, mais leur suivi reste utile (et le registre des achats peut être demandé).</source>
            <translation>En microempresa, los gastos no reducen las cotizaciones, pero su seguimiento sigue siendo útil (y el registro de compras puede ser solicitado).</translation>
        </message>
        <message>
            <source>En retard</source>
            <translation>Con retraso</translation>
        </message>
        <message>
            <source>Encore à payer : « Marquer payée » reste possible, à une date ouverte.</source>
            <translation>Aún por pagar: «Marcar pagada» sigue siendo posible, en una fecha abierta.</translation>
        </message>
        <message>
            <source>Ex. : %1</source>
            <translation>Ej.: %1</translation>
        </message>
        <message>
            <source>Ex. : Apple Distribution International</source>
            <translation>Ej.: Apple Distribution International</translation>
        </message>
        <message>
            <source>Ex. : FA-2026-118</source>
            <translation>Ej.: FA-2026-118</translation>
        </message>
        <message>
            <source>Ex. : Hébergement annuel</source>
            <translation>Ej.: Alojamiento anual</translation>
        </message>
        <message>
            <source>Ex. : Ventes App Store — octobre 2026</source>
            <translation>Ej.: Ventas App Store — octubre de 2026</translation>
        </message>
        <message>
            <source>Exporter en CSV (tableur)…</source>
            <translation>Exportar en CSV (hoja de cálculo)…</translation>
        </message>
        <message>
            <source>Exporter</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Facture du fournisseur</source>
            <translation>Factura del proveedor</translation>
        </message>
        <message>
            <source>Facture réglée par cette recette</source>
            <translation>Factura pagada con este ingreso</translation>
        </message>
        <message>
            <source>Facture à payer (enregistrée avant son paiement)</source>
            <translation>Factura por pagar (registrada antes de su pago)</translation>
        </message>
        <message>
            <source>Factures et justificatifs (*.pdf *.xml *.png *.jpg *.jpeg *.tif *.tiff *.webp);;Tous les fichiers (*)</source>
            <translation>Facturas y justificantes (*.pdf *.xml *.png *.jpg *.jpeg *.tif *.tiff *.webp);;Todos los archivos (*)</translation>
        </message>
        <message>
            <source>Facultatif : libellé de la facture</source>
            <translation>Opcional: concepto de la factura</translation>
        </message>
        <message>
            <source>Fournisseur</source>
            <translation>Proveedor</translation>
        </message>
        <message>
            <source>Fréquence de paiement</source>
            <translation>Frecuencia de pago</translation>
        </message>
        <message>
            <source>Glissez un justificatif (PDF, photo) ou une facture électronique (Factur-X, UBL, CII) sur cette fenêtre : la dépense est créée, remplie si la facture est électronique.</source>
            <translation>Arrastre un justificante (PDF, foto) o una factura electrónica (Factur-X, UBL, CII) a esta ventana: se crea el gasto, rellenado si la factura es electrónica.</translation>
        </message>
        <message>
            <source>Immobiliser ce bien (amorti sur plusieurs années)</source>
            <translation>Inmovilizar este bien (amortizado en varios años)</translation>
        </message>
        <message>
            <source>Immobilisée : amortie dans le registre des immobilisations</source>
            <translation>Inmovilizado: amortizado en el registro de inmovilizado</translation>
        </message>
        <message>
            <source>Importer une facture fournisseur (Factur-X, UBL, CII) ou un justificatif</source>
            <translation>Importar una factura de proveedor (Factur-X, UBL, CII) o un justificante</translation>
        </message>
        <message>
            <source>Importer</source>
            <translation>Importar</translation>
        </message>
        <message>
            <source>Joindre un justificatif</source>
            <translation>Adjuntar un justificante</translation>
        </message>
        <message>
            <source>Joindre…</source>
            <translation>Adjuntar…</translation>
        </message>
        <message>
            <source>Justificatif joint</source>
            <translation>Justificante adjunto</translation>
        </message>
        <message>
            <source>Justificatif non copié : %1</source>
            <translation>Justificante no copiado: %1</translation>
        </message>
        <message>
            <source>Justificatif</source>
            <translation>Justificante</translation>
        </message>
        <message>
            <source>Justificatifs (*.pdf *.png *.jpg *.jpeg *.tif *.tiff *.webp);;Tous les fichiers (*)</source>
            <translation>Justificantes (*.pdf *.png *.jpg *.jpeg *.tif *.tiff *.webp);;Todos los archivos (*)</translation>
        </message>
        <message>
            <source>La facture %1 de %2 est déjà dans vos dépenses.</source>
            <translation>La factura %1 de %2 ya está en sus gastos.</translation>
        </message>
        <message>
            <source>Le justificatif est introuvable dans les données.</source>
            <translation>El justificante no se encuentra en los datos.</translation>
        </message>
        <message>
            <source>Le justificatif reste conservé dans les données. Les prochaines échéances restent prévues : pour arrêter la récurrence, choisissez « Ponctuelle ».</source>
            <translation>El justificante se conserva en los datos. Los próximos vencimientos siguen previstos: para detener la recurrencia, elija «Puntual».</translation>
        </message>
        <message>
            <source>Le justificatif reste conservé dans les données.</source>
            <translation>El justificante se conserva en los datos.</translation>
        </message>
        <message>
            <source>Le livre des recettes et le statut de la facture liée seront mis à jour.</source>
            <translation>El libro de ingresos y el estado de la factura vinculada se actualizarán.</translation>
        </message>
        <message>
            <source>Les paiements enregistrés sur vos factures et les recettes sans facture (ventes App Store, Stripe…) apparaissent ici.</source>
            <translation>Los pagos registrados en sus facturas y los ingresos sin factura (ventas App Store, Stripe…) aparecen aquí.</translation>
        </message>
        <message>
            <source>Logiciel</source>
            <translation>Software</translation>
        </message>
        <message>
            <source>Lu sur le justificatif, à vérifier</source>
            <translation>Leído en el justificante, por verificar</translation>
        </message>
        <message>
            <source>Marquer payée</source>
            <translation>Marcar pagada</translation>
        </message>
        <message>
            <source>Matériel de bureau</source>
            <translation>Material de oficina</translation>
        </message>
        <message>
            <source>Mise en service</source>
            <translation>Puesta en servicio</translation>
        </message>
        <message>
            <source>Mobilier</source>
            <translation>Mobiliario</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Forma</translation>
        </message>
        <message>
            <source>Modifier ou relier à une facture</source>
            <translation>Modificar o vincular a una factura</translation>
        </message>
        <message>
            <source>Montant HT</source>
            <translation>Importe sin IVA</translation>
        </message>
        <message>
            <source>Montant TTC (€)</source>
            <translation>Importe con IVA (€)</translation>
        </message>
        <message>
            <source>Montant encaissé (€) — négatif pour un remboursement</source>
            <translation>Importe cobrado (€) — negativo para un reembolso</translation>
        </message>
        <message>
            <source>Nature de la recette</source>
            <translation>Concepto del ingreso</translation>
        </message>
        <message>
            <source>Nature</source>
            <translation>Naturaleza</translation>
        </message>
        <message>
            <source>Nouvel encaissement</source>
            <translation>Nuevo cobro</translation>
        </message>
        <message>
            <source>N° de la facture du fournisseur</source>
            <translation>N.º de factura del proveedor</translation>
        </message>
        <message>
            <source>N° de relevé, de versement…</source>
            <translation>N.º de extracto, de abono…</translation>
        </message>
        <message>
            <source>Ouvrir la facture %1</source>
            <translation>Abrir la factura %1</translation>
        </message>
        <message>
            <source>Part professionnelle</source>
            <translation>Parte profesional</translation>
        </message>
        <message>
            <source>Payeur</source>
            <translation>Pagador</translation>
        </message>
        <message>
            <source>Payée le %1</source>
            <translation>Pagada el %1</translation>
        </message>
        <message>
            <source>Payée le</source>
            <translation>Pagada el</translation>
        </message>
        <message>
            <source>Prochaine dépense créée automatiquement le %1, avec ce fournisseur, cet objet et ce montant ; joignez-y la facture à réception.</source>
            <translation>Próximo gasto creado automáticamente el %1, con este proveedor, concepto e importe; adjunte la factura al recibirla.</translation>
        </message>
        <message>
            <source>Période close : cet encaissement ne se modifie plus</source>
            <translation>Periodo cerrado: este cobro ya no se modifica</translation>
        </message>
        <message>
            <source>Période close : cette dépense ne se modifie plus</source>
            <translation>Periodo cerrado: este gasto ya no se modifica</translation>
        </message>
        <message>
            <source>Période close le %1 : cette pièce ne se modifie plus</source>
            <translation>Periodo cerrado el %1: este justificante ya no se modifica</translation>
        </message>
        <message>
            <source>Recette sans facture</source>
            <translation>Ingreso sin factura</translation>
        </message>
        <message>
            <source>Recette sans facture…</source>
            <translation>Ingreso sin factura…</translation>
        </message>
        <message>
            <source>Recette</source>
            <translation>Ingreso</translation>
        </message>
        <message>
            <source>Reliée à la facture %1</source>
            <translation>Vinculado a la factura %1</translation>
        </message>
        <message>
            <source>Remplacer…</source>
            <translation>Reemplazar…</translation>
        </message>
        <message>
            <source>Repas : seule la part entre %1 (repas à domicile) et %2 par repas est déductible ; saisissez ce montant.</source>
            <translation>Comidas: solo es deducible la parte entre %1 (comida en casa) y %2 por comida; introduzca ese importe.</translation>
        </message>
        <message>
            <source>Référence de la pièce</source>
            <translation>Referencia del justificante</translation>
        </message>
        <message>
            <source>Saisir la dépense corrigée</source>
            <translation>Introducir el gasto corregido</translation>
        </message>
        <message>
            <source>Sans TVA</source>
            <translation>Sin IVA</translation>
        </message>
        <message>
            <source>Sans fournisseur</source>
            <translation>Sin proveedor</translation>
        </message>
        <message>
            <source>Sans justificatif</source>
            <translation>Sin justificante</translation>
        </message>
        <message>
            <source>Supprimer cet encaissement ?</source>
            <translation>¿Eliminar este cobro?</translation>
        </message>
        <message>
            <source>Supprimer cette dépense ?</source>
            <translation>¿Eliminar este gasto?</translation>
        </message>
        <message>
            <source>Supprimer la dépense</source>
            <translation>Eliminar el gasto</translation>
        </message>
        <message>
            <source>TVA à %1</source>
            <translation>IVA al %1</translation>
        </message>
        <message>
            <source>Toutes les catégories</source>
            <translation>Todas las categorías</translation>
        </message>
        <message>
            <source>Toutes</source>
            <translation>Todos</translation>
        </message>
        <message>
            <source>Usage mixte : seule la part professionnelle est déduite (%1 hors TVA).</source>
            <translation>Uso mixto: solo se deduce la parte profesional (%1 sin IVA).</translation>
        </message>
        <message>
            <source>Ventes en ligne, remboursements…</source>
            <translation>Ventas en línea, reembolsos…</translation>
        </message>
        <message>
            <source>Voir la recette</source>
            <translation>Ver el ingreso</translation>
        </message>
        <message>
            <source>Véhicule</source>
            <translation>Vehículo</translation>
        </message>
        <message>
            <source>dont TVA déductible (€)</source>
            <translation>del cual IVA deducible (€)</translation>
        </message>
        <message>
            <source>le fichier dépasse 50 Mo</source>
            <translation>el archivo supera los 50 MB</translation>
        </message>
        <message>
            <source>n° %1</source>
            <translation>n.º %1</translation>
        </message>
        <message>
            <source>À payer (%1)</source>
            <translation>Por pagar (%1)</translation>
        </message>
        <message>
            <source>À payer</source>
            <translation>Por pagar</translation>
        </message>
        <message>
            <source>Échéance le %1</source>
            <translation>Vence el %1</translation>
        </message>
        <message>
            <source>Chargement des encaissements…</source>
            <translation>Cargando cobros…</translation>
        </message>
        <message>
            <source>Cette facture a été supprimée entre-temps : choisissez-en une autre.</source>
            <translation>Esta factura se ha eliminado mientras tanto: elija otra.</translation>
        </message>
    </context>
</TS>
