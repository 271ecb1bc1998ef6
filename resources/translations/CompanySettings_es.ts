<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 compte(s) remplacé(s).</source>
            <translation>%1 cuenta(s) sustituida(s).</translation>
        </message>
        <message>
            <source>Activité et TVA</source>
            <translation>Actividad e IVA</translation>
        </message>
        <message>
            <source>Afficher le nom de la marque à côté du logo</source>
            <translation>Mostrar el nombre de la marca junto al logotipo</translation>
        </message>
        <message>
            <source>Ajouter un logo…</source>
            <translation>Añadir un logotipo…</translation>
        </message>
        <message>
            <source>Ajouter une marque</source>
            <translation>Añadir una marca</translation>
        </message>
        <message>
            <source>Archivée (n'est plus proposée pour les nouveaux documents)</source>
            <translation>Archivada (ya no se propone para nuevos documentos)</translation>
        </message>
        <message>
            <source>Assurance professionnelle (obligatoire pour certains métiers)</source>
            <translation>Seguro profesional (obligatorio para algunos oficios)</translation>
        </message>
        <message>
            <source>Assureur, n° de contrat, couverture géographique</source>
            <translation>Aseguradora, n.º de póliza, cobertura geográfica</translation>
        </message>
        <message>
            <source>Aucun document ne l'utilise.</source>
            <translation>Ningún documento la utiliza.</translation>
        </message>
        <message>
            <source>Barèmes 2026 relevés le 23/10/2026 (à vérifier sur %1 et %2).</source>
            <translation>Baremos 2026 recogidos el 23/10/2026 (a comprobar en %1 y %2).</translation>
        </message>
        <message>
            <source>Bénéficiaire de l'ACRE</source>
            <translation>Beneficiario de la ACRE</translation>
        </message>
        <message>
            <source>Catégorie d'activité</source>
            <translation>Categoría de actividad</translation>
        </message>
        <message>
            <source>Ce fichier est trop volumineux pour un logo (20 Mo au plus).</source>
            <translation>Este archivo es demasiado grande para un logotipo (20 MB como máximo).</translation>
        </message>
        <message>
            <source>Ce fichier n'est pas une image lisible : choisissez un logo PNG, JPEG ou WebP.</source>
            <translation>Este archivo no es una imagen legible: elija un logotipo PNG, JPEG o WebP.</translation>
        </message>
        <message>
            <source>Celui de l'entreprise (Réglages)</source>
            <translation>El de la empresa (Ajustes)</translation>
        </message>
        <message>
            <source>Ces informations figurent sur vos devis et factures</source>
            <translation>Estos datos aparecen en sus presupuestos y facturas</translation>
        </message>
        <message>
            <source>Cette image est trop grande (40 mégapixels au plus) : réduisez-la avant de l'importer.</source>
            <translation>Esta imagen es demasiado grande (40 megapíxeles como máximo): redúzcala antes de importarla.</translation>
        </message>
        <message>
            <source>Changer de statut</source>
            <translation>Cambiar de forma jurídica</translation>
        </message>
        <message>
            <source>Changer le logo…</source>
            <translation>Cambiar el logotipo…</translation>
        </message>
        <message>
            <source>Choisir un logo</source>
            <translation>Elegir un logotipo</translation>
        </message>
        <message>
            <source>Clôture du premier exercice</source>
            <translation>Cierre del primer ejercicio</translation>
        </message>
        <message>
            <source>Code APE</source>
            <translation>Código APE</translation>
        </message>
        <message>
            <source>Compléter le profil</source>
            <translation>Completar el perfil</translation>
        </message>
        <message>
            <source>Comptabilité d'engagement, exercice au choix : Tavolin suit les dépenses à payer et les immobilisations et prépare l'export pour l'expert-comptable (FEC et pièces). L'impôt (sur le revenu de l'associé, sauf option pour l'impôt sur les sociétés) et les comptes annuels restent chez votre expert-comptable.</source>
            <translation>Contabilidad de devengo, ejercicio a elegir: Tavolin sigue los gastos pendientes de pago y el inmovilizado y prepara la exportación para el gestor contable (FEC y justificantes). El impuesto (sobre la renta del socio, salvo opción por el impuesto de sociedades) y las cuentas anuales quedan a cargo de su gestor contable.</translation>
        </message>
        <message>
            <source>Comptabilité d'engagement, exercice au choix : Tavolin suit les dépenses à payer et les immobilisations et prépare l'export pour l'expert-comptable (FEC et pièces). L'impôt sur les sociétés et les comptes annuels restent chez votre expert-comptable.</source>
            <translation>Contabilidad de devengo, ejercicio a elegir: Tavolin sigue los gastos pendientes de pago y el inmovilizado y prepara la exportación para el gestor contable (FEC y justificantes). El impuesto de sociedades y las cuentas anuales quedan a cargo de su gestor contable.</translation>
        </message>
        <message>
            <source>Conditions par défaut</source>
            <translation>Condiciones por defecto</translation>
        </message>
        <message>
            <source>Coordonnées</source>
            <translation>Datos de contacto</translation>
        </message>
        <message>
            <source>Coordonnées de la marque : laissées vides, ce sont celles de l'entreprise qui figurent sur les documents.</source>
            <translation>Datos de contacto de la marca: si se dejan vacíos, en los documentos figuran los de la empresa.</translation>
        </message>
        <message>
            <source>Couleur</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Date de clôture de l'exercice</source>
            <translation>Fecha de cierre del ejercicio</translation>
        </message>
        <message>
            <source>Donnez un nom à la marque, ou supprimez-la.</source>
            <translation>Dé un nombre a la marca o elimínela.</translation>
        </message>
        <message>
            <source>Déclaration de TVA (CA3)</source>
            <translation>Declaración de IVA (CA3)</translation>
        </message>
        <message>
            <source>Déclaration du chiffre d'affaires</source>
            <translation>Declaración del volumen de negocios</translation>
        </message>
        <message>
            <source>Délai de paiement : %1 jours</source>
            <translation>Plazo de pago: %1 días</translation>
        </message>
        <message>
            <source>Dénomination sociale, capital social et siège sur les documents ; sans les modules propres à la micro-entreprise.</source>
            <translation>Razón social, capital social y domicilio social en los documentos; sin los módulos propios de la microempresa.</translation>
        </message>
        <message>
            <source>EI ou société, micro ou réel, IR ou IS : l'essentiel sur une page, avec votre situation.</source>
            <translation>EI o sociedad, micro o real, IR o IS: lo esencial en una página, con su situación.</translation>
        </message>
        <message>
            <source>En cours : %1</source>
            <translation>En curso: %1</translation>
        </message>
        <message>
            <source>Escompte</source>
            <translation>Descuento por pronto pago</translation>
        </message>
        <message>
            <source>Ex. : %1</source>
            <translation>Ej.: %1</translation>
        </message>
        <message>
            <source>Ex. : Membre d'une association agréée</source>
            <translation>Ej.: Miembro de una asociación autorizada</translation>
        </message>
        <message>
            <source>Ex. : Norvane</source>
            <translation>Ej.: Norvane</translation>
        </message>
        <message>
            <source>Ex. : RCS Compiègne</source>
            <translation>Ej.: RCS Compiègne</translation>
        </message>
        <message>
            <source>Fin de l'ACRE</source>
            <translation>Fin de la ACRE</translation>
        </message>
        <message>
            <source>Hors franchise : les nouveaux devis et factures portent la TVA (taux par ligne). Vous déclarez et reversez la TVA à l'administration fiscale ; le chiffre d'affaires déclaré à l'URSSAF est hors TVA.</source>
            <translation>Fuera de la franquicia: los nuevos presupuestos y facturas llevan IVA (tipo por línea). Usted declara e ingresa el IVA a la administración tributaria; el volumen de negocios declarado a la URSSAF es sin IVA.</translation>
        </message>
        <message>
            <source>Hors franchise : les nouveaux devis et factures portent la TVA (taux par ligne). Vous déclarez et reversez la TVA à l'administration fiscale.</source>
            <translation>Fuera de la franquicia: los nuevos presupuestos y facturas llevan IVA (tipo por línea). Usted declara e ingresa el IVA a la administración tributaria.</translation>
        </message>
        <message>
            <source>IBAN (affiché sur les factures)</source>
            <translation>IBAN (que figura en las facturas)</translation>
        </message>
        <message>
            <source>IBAN (s'il diffère de celui de l'entreprise)</source>
            <translation>IBAN (si difiere del de la empresa)</translation>
        </message>
        <message>
            <source>IBAN incomplet ou erroné (sa clé de contrôle ne correspond pas).</source>
            <translation>IBAN incompleto o erróneo (su clave de control no coincide).</translation>
        </message>
        <message>
            <source>Identité</source>
            <translation>Identidad</translation>
        </message>
        <message>
            <source>Immatriculation (RCS et ville du greffe)</source>
            <translation>Inscripción (RCS y ciudad del registro)</translation>
        </message>
        <message>
            <source>Immatriculation (RCS ou RM et ville), si vous êtes inscrit</source>
            <translation>Inscripción (RCS o RM y ciudad), si está inscrito</translation>
        </message>
        <message>
            <source>La clôture choisie précède le début d'activité : Tavolin retient la première clôture qui le suit.</source>
            <translation>El cierre elegido es anterior al inicio de la actividad: Tavolin toma el primer cierre posterior.</translation>
        </message>
        <message>
            <source>Le fichier n'a pas pu être lu.</source>
            <translation>No se ha podido leer el archivo.</translation>
        </message>
        <message>
            <source>Le premier exercice ne peut pas dépasser 24 mois : choisissez une clôture plus proche du début d'activité (%1, fiche F32069).</source>
            <translation>El primer ejercicio no puede superar 24 meses: elija un cierre más cercano al inicio de la actividad (%1, ficha F32069).</translation>
        </message>
        <message>
            <source>Les devis et factures déjà validés gardent l'identité imprimée à leur émission ; les brouillons et les nouveaux documents porteront la dénomination, le capital et le siège de la société.</source>
            <translation>Los presupuestos y facturas ya emitidos conservan la identidad impresa en su emisión; los borradores y los nuevos documentos llevarán la razón social, el capital y el domicilio de la sociedad.</translation>
        </message>
        <message>
            <source>Les devis et factures déjà validés gardent l'identité imprimée à leur émission ; les brouillons et les nouveaux documents porteront votre nom suivi de « EI ». Les modules de la micro-entreprise reviennent.</source>
            <translation>Los presupuestos y facturas ya emitidos conservan la identidad impresa en su emisión; los borradores y los nuevos documentos llevarán su nombre seguido de «EI». Vuelven los módulos de la microempresa.</translation>
        </message>
        <message>
            <source>Les modules propres à la micro-entreprise (déclarations URSSAF, cotisations, plafond) disparaissent ; vos réglages sont gardés.</source>
            <translation>Los módulos propios de la microempresa (declaraciones a la URSSAF, cotizaciones, límite) desaparecen; sus ajustes se conservan.</translation>
        </message>
        <message>
            <source>Les réglages de l'entreprise n'ont pas pu être enregistrés</source>
            <translation>No se han podido guardar los ajustes de la empresa</translation>
        </message>
        <message>
            <source>Lien de paiement par défaut des factures (Stripe, SumUp, PayPal…)</source>
            <translation>Enlace de pago por defecto de las facturas (Stripe, SumUp, PayPal…)</translation>
        </message>
        <message>
            <source>Marque par défaut des nouveaux documents</source>
            <translation>Marca por defecto de los nuevos documentos</translation>
        </message>
        <message>
            <source>Marques</source>
            <translation>Marcas</translation>
        </message>
        <message>
            <source>Mention</source>
            <translation>Mención</translation>
        </message>
        <message>
            <source>Mention obligatoire de la facturation électronique : chaque facture porte la catégorie de l'opération, déduite de votre activité (%1) et modifiable sur chaque document.</source>
            <translation>Mención obligatoria de la facturación electrónica: cada factura lleva la categoría de la operación, deducida de su actividad (%1) y modificable en cada documento.</translation>
        </message>
        <message>
            <source>Mention portée sur les documents</source>
            <translation>Mención que figura en los documentos</translation>
        </message>
        <message>
            <source>Micro-entreprise</source>
            <translation>Microempresa</translation>
        </message>
        <message>
            <source>Modèle des devis et factures de la marque</source>
            <translation>Plantilla de los presupuestos y facturas de la marca</translation>
        </message>
        <message>
            <source>Moins</source>
            <translation>Menos</translation>
        </message>
        <message>
            <source>Nom commercial (facultatif ; avec des marques, c'est celle du document qui s'affiche)</source>
            <translation>Nombre comercial (opcional; con marcas, se muestra la del documento)</translation>
        </message>
        <message>
            <source>Nom commercial de l'entreprise</source>
            <translation>Nombre comercial de la empresa</translation>
        </message>
        <message>
            <source>Nom de la marque</source>
            <translation>Nombre de la marca</translation>
        </message>
        <message>
            <source>Nom et prénom de l'entrepreneur</source>
            <translation>Nombre y apellidos del empresario</translation>
        </message>
        <message>
            <source>Nom et prénom suivis de « EI » sur les documents ; au régime micro ou au régime réel (déclaration contrôlée).</source>
            <translation>Nombre y apellidos seguidos de «EI» en los documentos; en régimen micro o real (declaración controlada).</translation>
        </message>
        <message>
            <source>Nouvelle marque</source>
            <translation>Nueva marca</translation>
        </message>
        <message>
            <source>N° de TVA intracommunautaire (obligatoire)</source>
            <translation>N.º de IVA intracomunitario (obligatorio)</translation>
        </message>
        <message>
            <source>Option pour le paiement de la TVA d'après les débits</source>
            <translation>Opción de pago del IVA según el devengo (débits)</translation>
        </message>
        <message>
            <source>Par défaut</source>
            <translation>Por defecto</translation>
        </message>
        <message>
            <source>Passer au régime réel ?</source>
            <translation>¿Pasar al régimen real?</translation>
        </message>
        <message>
            <source>Passer en EURL ?</source>
            <translation>¿Pasar a EURL?</translation>
        </message>
        <message>
            <source>Passer en SASU ?</source>
            <translation>¿Pasar a SASU?</translation>
        </message>
        <message>
            <source>Passer en entrepreneur individuel ?</source>
            <translation>¿Pasar a empresario individual?</translation>
        </message>
        <message>
            <source>Pied de page (facultatif)</source>
            <translation>Pie de página (opcional)</translation>
        </message>
        <message>
            <source>Plan de comptes de l'export pour l'expert-comptable (FEC) : comptes du plan comptable général proposés pour chaque usage, à remplacer par ceux de votre cabinet si besoin.</source>
            <translation>Plan de cuentas de la exportación para el gestor contable (FEC): cuentas del plan contable general francés propuestas para cada uso, que puede sustituir por las de su gestoría si es necesario.</translation>
        </message>
        <message>
            <source>Plan de comptes…</source>
            <translation>Plan de cuentas…</translation>
        </message>
        <message>
            <source>Plus</source>
            <translation>Más</translation>
        </message>
        <message>
            <source>Premier exercice : du %1 au %2 (%3 mois)</source>
            <translation>Primer ejercicio: del %1 al %2 (%3 meses)</translation>
        </message>
        <message>
            <source>Premier exercice plus court ou plus long (clôture à une autre date)</source>
            <translation>Primer ejercicio más corto o más largo (cierre en otra fecha)</translation>
        </message>
        <message>
            <source>Pénalités de retard</source>
            <translation>Penalizaciones por demora</translation>
        </message>
        <message>
            <source>QR code de virement sur les factures (le client le scanne avec son application bancaire)</source>
            <translation>Código QR de transferencia en las facturas (el cliente lo escanea con su aplicación bancaria)</translation>
        </message>
        <message>
            <source>Revenir au régime micro ?</source>
            <translation>¿Volver al régimen micro?</translation>
        </message>
        <message>
            <source>Réduction ACRE : %1</source>
            <translation>Reducción ACRE: %1</translation>
        </message>
        <message>
            <source>Réel (déclaration contrôlée)</source>
            <translation>Real (declaración controlada)</translation>
        </message>
        <message>
            <source>Réel (simplifié ou normal)</source>
            <translation>Real (simplificado o normal)</translation>
        </message>
        <message>
            <source>Régime d'imposition</source>
            <translation>Régimen fiscal</translation>
        </message>
        <message>
            <source>Retirer</source>
            <translation>Retirar</translation>
        </message>
        <message>
            <source>Si vous avez opté pour les débits, la TVA est due à la facturation et non à l'encaissement : la mention « %1 » est alors obligatoire sur vos factures.</source>
            <translation>Si ha optado por los débits, el IVA se devenga en la facturación y no en el cobro: la mención «%1» es entonces obligatoria en sus facturas.</translation>
        </message>
        <message>
            <source>Supprimer cette marque ?</source>
            <translation>¿Eliminar esta marca?</translation>
        </message>
        <message>
            <source>Supprimer la marque</source>
            <translation>Eliminar la marca</translation>
        </message>
        <message>
            <source>Sur un devis ou une facture dans cette langue, le texte français reste imprimé, suivi de cette traduction (loi n° 94-665 du 4 août 1994, art. 2).</source>
            <translation>En un presupuesto o una factura en este idioma, el texto francés sigue impreso, seguido de esta traducción (ley n.º 94-665 de 4 de agosto de 1994, art. 2).</translation>
        </message>
        <message>
            <source>Taux de cotisation personnalisé</source>
            <translation>Tipo de cotización personalizado</translation>
        </message>
        <message>
            <source>Taux par défaut</source>
            <translation>Tipo por defecto</translation>
        </message>
        <message>
            <source>Taux social : %1</source>
            <translation>Tipo social: %1</translation>
        </message>
        <message>
            <source>Traduction (facultatif)</source>
            <translation>Traducción (opcional)</translation>
        </message>
        <message>
            <source>Un exercice dure en général douze mois, à la date de clôture de vos statuts ; le premier peut être plus court ou plus long, dans la limite de 24 mois. L'export pour l'expert-comptable se fait par exercice.</source>
            <translation>Un ejercicio dura en general doce meses, hasta la fecha de cierre de sus estatutos; el primero puede ser más corto o más largo, con un límite de 24 meses. La exportación para el gestor contable se hace por ejercicio.</translation>
        </message>
        <message>
            <source>Une seule entreprise (même SIREN, même numérotation des factures) peut vendre sous plusieurs noms. Chaque devis, facture ou avoir porte la marque choisie : son nom, son logo et, s'ils sont remplis, ses coordonnées et son IBAN ; la dénomination et le SIREN de l'entreprise restent toujours affichés.</source>
            <translation>Una sola empresa (mismo SIREN, misma numeración de facturas) puede vender con varios nombres. Cada presupuesto, factura o abono lleva la marca elegida: su nombre, su logotipo y, si están rellenados, sus datos de contacto y su IBAN; la razón social y el SIREN de la empresa siempre se muestran.</translation>
        </message>
        <message>
            <source>Utilisée par des documents : archivez-la plutôt</source>
            <translation>Utilizada por documentos: archívela en su lugar</translation>
        </message>
        <message>
            <source>Validité des devis : %1 jours</source>
            <translation>Validez de los presupuestos: %1 días</translation>
        </message>
        <message>
            <source>Vos devis et factures portent toujours « EI ». Au réel des BIC, la comptabilité est d'engagement (créances et dettes à la date des factures) : Tavolin suit les dépenses à payer, la TVA déductible, la part professionnelle des dépenses et les immobilisations, et prépare l'export pour l'expert-comptable (FEC et pièces), sans aide à la 2031 ni à la 2033. Les déclarations URSSAF du micro, les cotisations estimées et le plafond disparaissent. Le réel s'impose après deux années de suite au-dessus du plafond du micro ; en dessous, il se choisit sur option.</source>
            <translation>Sus presupuestos y facturas siguen llevando «EI». En el régimen real de los BIC, la contabilidad es de devengo (créditos y deudas en la fecha de las facturas): Tavolin sigue los gastos pendientes de pago, el IVA deducible, la parte profesional de los gastos y el inmovilizado, y prepara la exportación para el gestor contable (FEC y justificantes), sin ayuda para los formularios 2031 y 2033. Las declaraciones a la URSSAF del micro, las cotizaciones estimadas y el límite desaparecen. El régimen real se impone tras dos años seguidos por encima del límite del micro; por debajo, se elige por opción.</translation>
        </message>
        <message>
            <source>Vos devis et factures portent toujours « EI ». Tavolin suit la TVA déductible, la part professionnelle des dépenses et les immobilisations, et prépare la déclaration 2035 ; les déclarations URSSAF du micro, les cotisations estimées et le plafond disparaissent. Le réel s'impose après deux années de suite au-dessus du plafond du micro ; en dessous, l'option pour la déclaration contrôlée s'exerce en déposant la 2035 dans le délai, pour un an reconduit tacitement.</source>
            <translation>Sus presupuestos y facturas siguen llevando «EI». Tavolin sigue el IVA deducible, la parte profesional de los gastos y el inmovilizado, y prepara la declaración 2035; las declaraciones a la URSSAF del micro, las cotizaciones estimadas y el límite desaparecen. El régimen real se impone tras dos años seguidos por encima del límite del micro; por debajo, la opción por la declaración controlada se ejerce presentando la 2035 en plazo, por un año renovado tácitamente.</translation>
        </message>
        <message>
            <source>Vos dépenses, immobilisations et documents restent dans Tavolin ; les déclarations URSSAF, les cotisations estimées et le plafond du micro reviennent, l'aide à la 2035 et la rubrique Immobilisations disparaissent.</source>
            <translation>Sus gastos, inmovilizado y documentos se quedan en Tavolin; vuelven las declaraciones a la URSSAF, las cotizaciones estimadas y el límite del micro, y desaparecen la ayuda para la 2035 y la sección Inmovilizado.</translation>
        </message>
        <message>
            <source>Vos dépenses, immobilisations et documents restent dans Tavolin ; les déclarations URSSAF, les cotisations estimées et le plafond du micro reviennent, l'export pour l'expert-comptable, le suivi des dépenses à payer et la rubrique Immobilisations disparaissent.</source>
            <translation>Sus gastos, inmovilizado y documentos se quedan en Tavolin; vuelven las declaraciones a la URSSAF, las cotizaciones estimadas y el límite del micro, y desaparecen la exportación para el gestor contable, el seguimiento de los gastos pendientes de pago y la sección Inmovilizado.</translation>
        </message>
        <message>
            <source>e-mail</source>
            <translation>correo electrónico</translation>
        </message>
        <message>
            <source>logo</source>
            <translation>logotipo</translation>
        </message>
        <message>
            <source>À compléter avant d'émettre une facture : %1.</source>
            <translation>Por completar antes de emitir una factura: %1.</translation>
        </message>
        <message>
            <source>À partir du 1er janvier 2027 (fin du régime simplifié et de la CA12 annuelle) : trimestrielle jusqu'à 1 million d'euros de chiffre d'affaires, mensuelle au-delà ou sur option. Récapitulatif par période dans Déclarations.</source>
            <translation>A partir del 1 de enero de 2027 (fin del régimen simplificado y de la CA12 anual): trimestral hasta 1 millón de euros de volumen de negocios, mensual por encima o por opción. Resumen por periodo en Declaraciones.</translation>
        </message>
        <message>
            <source>À partir du 1er janvier 2027, les règles de TVA passent au code des impositions sur les biens et services (ordonnance n° 2026-671) : Tavolin écrira « %1 » sur les documents émis à partir de cette date.</source>
            <translation>A partir del 1 de enero de 2027, las normas del IVA pasan al código de impuestos sobre bienes y servicios (ordenanza n.º 2026-671): Tavolin escribirá «%1» en los documentos emitidos a partir de esa fecha.</translation>
        </message>
    </context>
</TS>
