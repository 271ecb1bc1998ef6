<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Ce fichier n'est pas un export chiffré de Tavolin.</source>
            <translation>Este archivo no es una exportación cifrada de Tavolin.</translation>
        </message>
        <message>
            <source>Mot de passe incorrect (ou fichier abîmé).</source>
            <translation>Contraseña incorrecta (o archivo dañado).</translation>
        </message>
        <message>
            <source>Impossible de compresser l'export.</source>
            <translation>No se ha podido comprimir la exportación.</translation>
        </message>
        <message>
            <source>Le mot de passe doit compter au moins %1 caractères.</source>
            <translation>La contraseña debe tener al menos %1 caracteres.</translation>
        </message>
        <message>
            <source>Le chiffrement n'est pas disponible sur cet ordinateur : rien n'a été écrit.</source>
            <translation>El cifrado no está disponible en este ordenador: no se ha escrito nada.</translation>
        </message>
        <message>
            <source>Impossible de lire le dossier à compresser (introuvable ou illisible).</source>
            <translation>No se puede leer la carpeta que se va a comprimir (no existe o no es legible).</translation>
        </message>
        <message>
            <source>1er trimestre %1</source>
            <translation>1.er trimestre de %1</translation>
        </message>
        <message>
            <source>2e trimestre %1</source>
            <translation>2.º trimestre de %1</translation>
        </message>
        <message>
            <source>3e trimestre %1</source>
            <translation>3.er trimestre de %1</translation>
        </message>
        <message>
            <source>4e trimestre %1</source>
            <translation>4.º trimestre de %1</translation>
        </message>
        <message>
            <source>Abonnements</source>
            <translation>Suscripciones</translation>
        </message>
        <message>
            <source>Accepté</source>
            <translation>Aceptado</translation>
        </message>
        <message>
            <source>Achats (marchandises, fournitures consommées)</source>
            <translation>Compras (mercancías, suministros consumidos)</translation>
        </message>
        <message>
            <source>Achats et matériel</source>
            <translation>Compras y material</translation>
        </message>
        <message>
            <source>Activité commerciale (BIC) : comptabilité d'engagement (factures à encaisser, dépenses à payer), exercice au choix et export pour l'expert-comptable ; la 2031 reste à votre expert-comptable.</source>
            <translation>Actividad comercial (BIC): contabilidad de devengo (facturas por cobrar, gastos por pagar), ejercicio a elección y exportación para el asesor contable; la declaración 2031 queda en manos de su asesor contable.</translation>
        </message>
        <message>
            <source>Activité libérale (BNC) : comptabilité de trésorerie sur l'année civile, livre-journal et aide à la déclaration 2035. Une activité commerciale (BIC) passerait en comptabilité d'engagement, avec l'export pour l'expert-comptable.</source>
            <translation>Actividad profesional liberal (BNC): contabilidad de caja por año natural, libro diario y ayuda con la declaración 2035. Una actividad comercial (BIC) pasaría a contabilidad de devengo, con la exportación para el asesor contable.</translation>
        </message>
        <message>
            <source>Annuelle</source>
            <translation>Anual</translation>
        </message>
        <message>
            <source>Annulé</source>
            <translation>Anulado</translation>
        </message>
        <message>
            <source>Annulée</source>
            <translation>Anulada</translation>
        </message>
        <message>
            <source>App Store</source>
            <translation>App Store</translation>
        </message>
        <message>
            <source>Assurances</source>
            <translation>Seguros</translation>
        </message>
        <message>
            <source>Au régime de la micro-entreprise, il n'y a pas de comptes à clôturer.</source>
            <translation>En el régimen de microempresa no hay cuentas que cerrar.</translation>
        </message>
        <message>
            <source>Autre</source>
            <translation>Otro</translation>
        </message>
        <message>
            <source>Autres impôts et taxes</source>
            <translation>Otros impuestos y tasas</translation>
        </message>
        <message>
            <source>Avis dans l'espace professionnel impots.gouv.fr vers la mi-novembre, à payer au plus tard le 15 décembre. Exonération si le chiffre d'affaires de référence (ramené sur 12 mois après la création) ne dépasse pas 5 000 €.</source>
            <translation>El aviso aparece en su espacio profesional de impots.gouv.fr hacia mediados de noviembre y debe pagarse a más tardar el 15 de diciembre. Exención si el volumen de negocio de referencia (proyectado a 12 meses tras la creación) no supera 5000 €.</translation>
        </message>
        <message>
            <source>Bandeau</source>
            <translation>Banda</translation>
        </message>
        <message>
            <source>Bandeau de couleur en tête, avec le logo et le nom.</source>
            <translation>Banda de color en la cabecera, con el logotipo y el nombre.</translation>
        </message>
        <message>
            <source>Brouillon</source>
            <translation>Borrador</translation>
        </message>
        <message>
            <source>Bénéfice réel : TVA déductible, part professionnelle des dépenses, immobilisations et amortissements, livre-journal et aide à la déclaration 2035.</source>
            <translation>Beneficio real: IVA deducible, parte profesional de los gastos, inmovilizado y amortizaciones, libro diario y ayuda con la declaración 2035.</translation>
        </message>
        <message>
            <source>Bénéfice réel des activités commerciales (BIC) : comptabilité d'engagement, TVA déductible, part professionnelle des dépenses, dépenses à payer et immobilisations ; export pour l'expert-comptable (FEC et pièces), sans aide à la 2031 ni à la 2033.</source>
            <translation>Beneficio real de actividades comerciales (BIC): contabilidad de devengo, IVA deducible, parte profesional de los gastos, gastos por pagar e inmovilizado; exportación para el asesor contable (FEC y justificantes), sin ayuda con las declaraciones 2031 ni 2033.</translation>
        </message>
        <message>
            <source>CFE</source>
            <translation>CFE (impuesto local de actividad)</translation>
        </message>
        <message>
            <source>CSG déductible</source>
            <translation>CSG deducible</translation>
        </message>
        <message>
            <source>Carte bancaire</source>
            <translation>Tarjeta bancaria</translation>
        </message>
        <message>
            <source>Cet achat est immobilisé : sa correction passe par le registre des immobilisations et votre expert-comptable (cession ou sortie du bien), pas par une écriture inverse.</source>
            <translation>Esta compra está inmovilizada: se corrige mediante el registro de inmovilizado y su asesor contable (venta o baja del bien), no con un asiento inverso.</translation>
        </message>
        <message>
            <source>Cette pièce est dans une période close : elle ne se modifie plus et ne se supprime plus. Corrigez-la par une écriture inverse.</source>
            <translation>Este justificante pertenece a un periodo cerrado: ya no se puede modificar ni eliminar. Corríjalo con un asiento inverso.</translation>
        </message>
        <message>
            <source>Chauffage, eau, gaz, électricité</source>
            <translation>Calefacción, agua, gas, electricidad</translation>
        </message>
        <message>
            <source>Chèque</source>
            <translation>Cheque</translation>
        </message>
        <message>
            <source>Classique</source>
            <translation>Clásica</translation>
        </message>
        <message>
            <source>Contraste</source>
            <translation>Contraste</translation>
        </message>
        <message>
            <source>Cotisations facultatives Madelin</source>
            <translation>Cotizaciones voluntarias Madelin</translation>
        </message>
        <message>
            <source>Cotisations sociales obligatoires</source>
            <translation>Cotizaciones sociales obligatorias</translation>
        </message>
        <message>
            <source>Cotisations syndicales et professionnelles</source>
            <translation>Cuotas sindicales y profesionales</translation>
        </message>
        <message>
            <source>Créatif</source>
            <translation>Creativa</translation>
        </message>
        <message>
            <source>Déclaration initiale de CFE (1447-C-SD)</source>
            <translation>Declaración inicial de la CFE (1447-C-SD)</translation>
        </message>
        <message>
            <source>Déclarations URSSAF du chiffre d'affaires, cotisations estimées et plafond du micro suivis ; livre des recettes et registre des achats.</source>
            <translation>Se siguen las declaraciones de volumen de negocio a la URSSAF, las cotizaciones estimadas y el límite de la microempresa; libro de ingresos y registro de compras.</translation>
        </message>
        <message>
            <source>Déplacements</source>
            <translation>Desplazamientos</translation>
        </message>
        <message>
            <source>Déplacements et repas</source>
            <translation>Desplazamientos y comidas</translation>
        </message>
        <message>
            <source>EURL (entreprise unipersonnelle à responsabilité limitée)</source>
            <translation>EURL (sociedad unipersonal de responsabilidad limitada)</translation>
        </message>
        <message>
            <source>En-tête centré, lettres à empattements, doubles filets.</source>
            <translation>Cabecera centrada, letras con serifa, filetes dobles.</translation>
        </message>
        <message>
            <source>En-tête sombre pleine largeur, encart de couleur.</source>
            <translation>Cabecera oscura a todo lo ancho, recuadro de color.</translation>
        </message>
        <message>
            <source>Entrepreneur individuel (EI)</source>
            <translation>Empresario individual (EI)</translation>
        </message>
        <message>
            <source>Entretien et réparations</source>
            <translation>Mantenimiento y reparaciones</translation>
        </message>
        <message>
            <source>Envoyé</source>
            <translation>Enviado</translation>
        </message>
        <message>
            <source>Espèces</source>
            <translation>Efectivo</translation>
        </message>
        <message>
            <source>Exercice %1</source>
            <translation>Ejercicio %1</translation>
        </message>
        <message>
            <source>Exercice du %1 au %2</source>
            <translation>Ejercicio del %1 al %2</translation>
        </message>
        <message>
            <source>Expiré</source>
            <translation>Caducado</translation>
        </message>
        <message>
            <source>Facturé</source>
            <translation>Facturado</translation>
        </message>
        <message>
            <source>Formation</source>
            <translation>Formación</translation>
        </message>
        <message>
            <source>Fournitures</source>
            <translation>Material de oficina</translation>
        </message>
        <message>
            <source>Frais bancaires</source>
            <translation>Gastos bancarios</translation>
        </message>
        <message>
            <source>Frais d'actes et de contentieux</source>
            <translation>Gastos notariales y de litigios</translation>
        </message>
        <message>
            <source>Frais de véhicule</source>
            <translation>Gastos de vehículo</translation>
        </message>
        <message>
            <source>Frais divers</source>
            <translation>Gastos diversos</translation>
        </message>
        <message>
            <source>Grand titre, numéro en couleur, liseré sur le côté.</source>
            <translation>Título grande, número en color, ribete lateral.</translation>
        </message>
        <message>
            <source>Honoraires</source>
            <translation>Honorarios</translation>
        </message>
        <message>
            <source>Hébergement et domaines</source>
            <translation>Alojamiento y dominios</translation>
        </message>
        <message>
            <source>Impôts et cotisations</source>
            <translation>Impuestos y cotizaciones</translation>
        </message>
        <message>
            <source>Intérêts et frais financiers</source>
            <translation>Intereses y gastos financieros</translation>
        </message>
        <message>
            <source>Les comptes sont déjà clos jusqu'au %1 : une clôture ne revient jamais en arrière.</source>
            <translation>Las cuentas ya están cerradas hasta el %1: un cierre nunca retrocede.</translation>
        </message>
        <message>
            <source>Livraison de biens</source>
            <translation>Entrega de bienes</translation>
        </message>
        <message>
            <source>Livraison de biens et prestations de services</source>
            <translation>Entrega de bienes y prestación de servicios</translation>
        </message>
        <message>
            <source>Location de matériel et de mobilier</source>
            <translation>Alquiler de equipos y mobiliario</translation>
        </message>
        <message>
            <source>Locaux</source>
            <translation>Locales</translation>
        </message>
        <message>
            <source>Logiciels et licences</source>
            <translation>Software y licencias</translation>
        </message>
        <message>
            <source>Loyer et charges locatives</source>
            <translation>Alquiler y gastos de comunidad</translation>
        </message>
        <message>
            <source>Matériel informatique</source>
            <translation>Equipos informáticos</translation>
        </message>
        <message>
            <source>Mensuelle</source>
            <translation>Mensual</translation>
        </message>
        <message>
            <source>Moderne</source>
            <translation>Moderna</translation>
        </message>
        <message>
            <source>Montant à régler en grand, trois colonnes aérées.</source>
            <translation>Importe a pagar en grande, tres columnas espaciadas.</translation>
        </message>
        <message>
            <source>Noir et blanc, filets fins : idéal à imprimer.</source>
            <translation>Blanco y negro, filetes finos: ideal para imprimir.</translation>
        </message>
        <message>
            <source>Paiement de la CFE %1</source>
            <translation>Pago de la CFE %1</translation>
        </message>
        <message>
            <source>Payé</source>
            <translation>Pagado</translation>
        </message>
        <message>
            <source>Payé en partie</source>
            <translation>Pagado en parte</translation>
        </message>
        <message>
            <source>Payée</source>
            <translation>Pagada</translation>
        </message>
        <message>
            <source>Payée en partie</source>
            <translation>Pagada en parte</translation>
        </message>
        <message>
            <source>Petit matériel et outillage</source>
            <translation>Pequeño material y herramientas</translation>
        </message>
        <message>
            <source>Plan d'épargne retraite (PER)</source>
            <translation>Plan de ahorro para la jubilación (PER)</translation>
        </message>
        <message>
            <source>Ponctuelle</source>
            <translation>Puntual</translation>
        </message>
        <message>
            <source>Prestations de services</source>
            <translation>Prestación de servicios</translation>
        </message>
        <message>
            <source>Prélèvement</source>
            <translation>Domiciliación</translation>
        </message>
        <message>
            <source>Publicité</source>
            <translation>Publicidad</translation>
        </message>
        <message>
            <source>Refusé</source>
            <translation>Rechazado</translation>
        </message>
        <message>
            <source>Remplacé</source>
            <translation>Sustituido</translation>
        </message>
        <message>
            <source>Repas</source>
            <translation>Comidas</translation>
        </message>
        <message>
            <source>Réception et représentation</source>
            <translation>Recepciones y atenciones</translation>
        </message>
        <message>
            <source>SASU (société par actions simplifiée unipersonnelle)</source>
            <translation>SASU (sociedad por acciones simplificada unipersonal)</translation>
        </message>
        <message>
            <source>Sans client</source>
            <translation>Sin cliente</translation>
        </message>
        <message>
            <source>Semestrielle</source>
            <translation>Semestral</translation>
        </message>
        <message>
            <source>Services extérieurs</source>
            <translation>Servicios exteriores</translation>
        </message>
        <message>
            <source>Seule une date passée peut être close (au plus tard hier).</source>
            <translation>Solo se puede cerrar una fecha pasada (como muy tarde, ayer).</translation>
        </message>
        <message>
            <source>T%1 %2 (%3 – %4)</source>
            <translation>T%1 %2 (%3 – %4)</translation>
        </message>
        <message>
            <source>TVA reversée au Trésor</source>
            <translation>IVA ingresado en Hacienda</translation>
        </message>
        <message>
            <source>Titre en couleur, tableau et totaux sur fond teinté.</source>
            <translation>Título en color, tabla y totales sobre fondo tintado.</translation>
        </message>
        <message>
            <source>Trimestrielle</source>
            <translation>Trimestral</translation>
        </message>
        <message>
            <source>Téléphone et internet</source>
            <translation>Teléfono e internet</translation>
        </message>
        <message>
            <source>Validé</source>
            <translation>Validado</translation>
        </message>
        <message>
            <source>Validée</source>
            <translation>Validada</translation>
        </message>
        <message>
            <source>Virement</source>
            <translation>Transferencia</translation>
        </message>
        <message>
            <source>adresse</source>
            <translation>dirección</translation>
        </message>
        <message>
            <source>capital social</source>
            <translation>capital social</translation>
        </message>
        <message>
            <source>dénomination</source>
            <translation>denominación social</translation>
        </message>
        <message>
            <source>nom</source>
            <translation>nombre</translation>
        </message>
        <message>
            <source>siège social</source>
            <translation>domicilio social</translation>
        </message>
        <message>
            <source>À envoyer par courrier au service des impôts des entreprises (SIE) avant le 31 décembre de l'année de création : c'est la condition de l'exonération de cette année-là. Base réduite de moitié l'année suivante.</source>
            <translation>Debe enviarse por correo a la oficina de impuestos de empresas (SIE) antes del 31 de diciembre del año de creación: es la condición para la exención de ese año. La base se reduce a la mitad al año siguiente.</translation>
        </message>
        <message>
            <source>Élégant</source>
            <translation>Elegante</translation>
        </message>
        <message>
            <source>Émis</source>
            <translation>Emitido</translation>
        </message>
        <message>
            <source>Épuré</source>
            <translation>Depurada</translation>
        </message>
        <message>
            <source>Le nombre d'itérations du chiffrement est hors limites : rien n'a été écrit.</source>
            <translation>El número de iteraciones del cifrado está fuera de los límites: no se ha escrito nada.</translation>
        </message>
    </context>
    <context>
        <name>Documents</name>
        <message>
            <source>%1 au capital de %2</source>
            <translation>%1 con un capital social de %2</translation>
        </message>
        <message>
            <source>Avoir</source>
            <translation>Factura rectificativa</translation>
        </message>
        <message>
            <source>Devis</source>
            <translation>Presupuesto</translation>
        </message>
        <message>
            <source>Facture</source>
            <translation>Factura</translation>
        </message>
        <message>
            <source>Siège social</source>
            <translation>Domicilio social</translation>
        </message>
    </context>
</TS>
