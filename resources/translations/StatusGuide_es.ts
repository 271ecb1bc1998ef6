<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>%1 de chiffre d'affaires pour les services, %2 pour la vente. Au-dessus du plafond deux années de suite, vous passez au réel le 1er janvier suivant.</source>
            <translation>%1 de facturación para los servicios, %2 para la venta. Por encima del límite dos años seguidos, pasa al régimen real el 1 de enero siguiente.</translation>
        </message>
        <message>
            <source>%1 du chiffre d'affaires, plus %2 pour la formation professionnelle.</source>
            <translation>%1 de la facturación, más %2 para la formación profesional.</translation>
        </message>
        <message>
            <source>Amortissement</source>
            <translation>Amortización</translation>
        </message>
        <message>
            <source>Assimilé salarié</source>
            <translation>Asimilado a asalariado</translation>
        </message>
        <message>
            <source>Au réel, Tavolin suit la TVA déductible, la part professionnelle des dépenses à usage mixte et les immobilisations. En BNC, il tient le livre-journal et prépare les cases de la 2035 ; en BIC, il suit les dépenses à payer et prépare l'export pour l'expert-comptable, sans remplir la 2031 (Entreprise › Statut, « Réel »).</source>
            <translation>En el régimen real, Tavolin sigue el IVA deducible, la parte profesional de los gastos de uso mixto y el inmovilizado. En BNC lleva el libro diario y prepara las casillas del 2035; en BIC sigue los gastos por pagar y prepara la exportación para el contable, sin rellenar el 2031 (Empresa › Estatuto, «Real»).</translation>
        </message>
        <message>
            <source>Au-delà du seuil</source>
            <translation>Por encima del umbral</translation>
        </message>
        <message>
            <source>Au-delà du seuil de base, la TVA est due à partir du 1er janvier suivant ; au-delà du seuil majoré (%1 pour les services, %2 pour la vente), dès le jour du dépassement.</source>
            <translation>Por encima del umbral base, el IVA se debe a partir del 1 de enero siguiente; por encima del umbral incrementado (%1 para los servicios, %2 para la venta), desde el día en que se supera.</translation>
        </message>
        <message>
            <source>Aucun plafond ni seuil de franchise ne s'applique : la TVA est déjà facturée.</source>
            <translation>No se aplica ningún límite ni umbral de franquicia: el IVA ya se factura.</translation>
        </message>
        <message>
            <source>BNC ou BIC</source>
            <translation>BNC o BIC</translation>
        </message>
        <message>
            <source>Bénéfice</source>
            <translation>Beneficio</translation>
        </message>
        <message>
            <source>Bénéfices industriels et commerciaux : le commerce, l'artisanat et certains services.</source>
            <translation>Beneficios industriales y comerciales: el comercio, la artesanía y ciertos servicios.</translation>
        </message>
        <message>
            <source>Bénéfices non commerciaux : les métiers libéraux (conseil, formation, informatique, création…).</source>
            <translation>Beneficios no comerciales: las profesiones liberales (consultoría, formación, informática, creación…).</translation>
        </message>
        <message>
            <source>Ce que vous payez pour votre protection sociale : maladie, retraite, famille.</source>
            <translation>Lo que paga por su protección social: enfermedad, jubilación, familia.</translation>
        </message>
        <message>
            <source>Chiffre d'affaires</source>
            <translation>Facturación</translation>
        </message>
        <message>
            <source>Comparatif des structures unipersonnelles</source>
            <translation>Comparativa de estructuras unipersonales</translation>
        </message>
        <message>
            <source>Cotisation foncière des entreprises : un impôt local payé chaque année en décembre (pas l'année de création).</source>
            <translation>Cotización territorial de las empresas: un impuesto local que se paga cada año en diciembre (no el año de creación).</translation>
        </message>
        <message>
            <source>Cotisations</source>
            <translation>Cotizaciones</translation>
        </message>
        <message>
            <source>D'après la fiche Entreprise ; seuils de l'année en cours.</source>
            <translation>Según la ficha Empresa; umbrales del año en curso.</translation>
        </message>
        <message>
            <source>Dans l'EI : micro ou réel</source>
            <translation>En la EI: micro o régimen real</translation>
        </message>
        <message>
            <source>Dans la société : SASU ou EURL</source>
            <translation>En la sociedad: SASU o EURL</translation>
        </message>
        <message>
            <source>Dans les deux cas, la comptabilité est d'engagement. Tavolin suit les factures à encaisser et les dépenses à payer, et prépare l'export pour l'expert-comptable (FEC, pièces, justificatifs) ; le bilan, la liasse fiscale et l'impôt restent chez lui.</source>
            <translation>En ambos casos, la contabilidad es de devengo. Tavolin sigue las facturas por cobrar y los gastos por pagar, y prepara la exportación para el contable (FEC, documentos, justificantes); el balance, la declaración fiscal y el impuesto quedan en sus manos.</translation>
        </message>
        <message>
            <source>Date de clôture de l'exercice comptable</source>
            <translation>Fecha de cierre del ejercicio contable</translation>
        </message>
        <message>
            <source>Deux façons d'être chef d'entreprise seul</source>
            <translation>Dos formas de ser empresario en solitario</translation>
        </message>
        <message>
            <source>EI ou société, micro ou réel, IR ou IS, TVA : l'essentiel</source>
            <translation>EI o sociedad, micro o real, IR o IS, IVA: lo esencial</translation>
        </message>
        <message>
            <source>EURL : ce qu'il faut savoir</source>
            <translation>EURL: lo que hay que saber</translation>
        </message>
        <message>
            <source>En dessous du seuil de base (%1 pour les services, %2 pour la vente), vous ne facturez pas de TVA. Vos factures portent la mention « %3 ».</source>
            <translation>Por debajo del umbral base (%1 para los servicios, %2 para la venta), no factura IVA. Sus facturas llevan la mención «%3».</translation>
        </message>
        <message>
            <source>Exercice</source>
            <translation>Ejercicio</translation>
        </message>
        <message>
            <source>Exercice comptable</source>
            <translation>Ejercicio contable</translation>
        </message>
        <message>
            <source>Expert-comptable</source>
            <translation>Contable</translation>
        </message>
        <message>
            <source>Franchise en base</source>
            <translation>Franquicia del IVA</translation>
        </message>
        <message>
            <source>IR ou IS</source>
            <translation>IR o IS</translation>
        </message>
        <message>
            <source>Impôt et cotisations portent sur le bénéfice réel : les recettes moins les dépenses. Il faut une vraie comptabilité et une déclaration de résultat chaque année.</source>
            <translation>Impuesto y cotizaciones se calculan sobre el beneficio real: ingresos menos gastos. Hace falta una verdadera contabilidad y una declaración de resultados cada año.</translation>
        </message>
        <message>
            <source>Impôt sur le revenu (IR)</source>
            <translation>Impuesto sobre la renta (IR)</translation>
        </message>
        <message>
            <source>Impôt sur les sociétés</source>
            <translation>Impuesto sobre sociedades</translation>
        </message>
        <message>
            <source>Impôt sur les sociétés (IS)</source>
            <translation>Impuesto sobre sociedades (IS)</translation>
        </message>
        <message>
            <source>Impôt sur les sociétés et dividendes : taux 2026 relevés le 03/11/2026 (%1, fiches F23575 et A18796).</source>
            <translation>Impuesto sobre sociedades y dividendos: tipos 2026 consultados el 03/11/2026 (%1, fichas F23575 y A18796).</translation>
        </message>
        <message>
            <source>Information générale, pas un conseil personnalisé. Chiffres de l'année en cours, à vérifier chaque année.</source>
            <translation>Información general, no un asesoramiento personalizado. Cifras del año en curso, que conviene comprobar cada año.</translation>
        </message>
        <message>
            <source>L'entrepreneur individuel et le gérant d'EURL. Cotisations à l'URSSAF : sur le chiffre d'affaires en micro, sur le revenu au réel.</source>
            <translation>El empresario individual y el gerente de EURL. Cotizaciones a la URSSAF: sobre la facturación en micro, sobre la renta en el régimen real.</translation>
        </message>
        <message>
            <source>L'entreprise est une « personne » à part, avec sa dénomination, son capital et son siège. Seul, on crée une SASU (vous en êtes le président) ou une EURL (vous en êtes le gérant).</source>
            <translation>La empresa es una «persona» aparte, con su denominación, su capital y su domicilio. En solitario, se crea una SASU (usted es el presidente) o una EURL (usted es el gerente).</translation>
        </message>
        <message>
            <source>L'organisme qui collecte les cotisations sociales.</source>
            <translation>El organismo que recauda las cotizaciones sociales.</translation>
        </message>
        <message>
            <source>La TVA</source>
            <translation>El IVA</translation>
        </message>
        <message>
            <source>La TVA : au-delà du seuil de franchise, vous la facturez et la reversez.</source>
            <translation>El IVA: por encima del umbral de franquicia, lo factura y lo ingresa.</translation>
        </message>
        <message>
            <source>La TVA ne dépend pas du statut : EI ou société, la règle est la même.</source>
            <translation>El IVA no depende del estatuto: EI o sociedad, la regla es la misma.</translation>
        </message>
        <message>
            <source>La catégorie change le taux des cotisations, l'abattement et le plafond du micro.</source>
            <translation>La categoría cambia el tipo de cotización, la reducción y el límite del micro.</translation>
        </message>
        <message>
            <source>La déclaration annuelle du bénéfice des activités commerciales (BIC) au régime réel.</source>
            <translation>La declaración anual del beneficio de las actividades comerciales (BIC) en el régimen real.</translation>
        </message>
        <message>
            <source>La déclaration annuelle du bénéfice des activités libérales au régime réel.</source>
            <translation>La declaración anual del beneficio de las actividades liberales en el régimen real.</translation>
        </message>
        <message>
            <source>La part du prix d'une immobilisation déduite chaque année, sur sa durée d'utilisation.</source>
            <translation>La parte del precio de un inmovilizado que se deduce cada año, durante su vida útil.</translation>
        </message>
        <message>
            <source>La période dont on arrête les comptes : douze mois en général, à la date de clôture choisie.</source>
            <translation>El periodo cuyas cuentas se cierran: doce meses en general, en la fecha de cierre elegida.</translation>
        </message>
        <message>
            <source>La société paie %1 sur son bénéfice jusqu'à %2, puis %3 au-delà (PME qui en remplit les conditions). Vous payez ensuite personnellement sur ce que vous retirez : un salaire, ou des dividendes au prélèvement forfaitaire de %4 (%5).</source>
            <translation>La sociedad paga %1 sobre su beneficio hasta %2, y %3 por encima (pymes que cumplen las condiciones). Después usted paga personalmente por lo que retira: un salario, o dividendos con la retención a tanto alzado del %4 (%5).</translation>
        </message>
        <message>
            <source>La « déclaration contrôlée » : un livre-journal des recettes et des dépenses, un registre des immobilisations et des amortissements, et chaque année la déclaration 2035. On peut aussi le choisir sur option, même sous le plafond du micro.</source>
            <translation>La «declaración controlada»: un libro diario de ingresos y gastos, un registro del inmovilizado y las amortizaciones, y cada año la declaración 2035. También se puede elegir por opción, incluso por debajo del límite del micro.</translation>
        </message>
        <message>
            <source>Le bénéfice s'ajoute à vos autres revenus et suit la tranche d'imposition de votre foyer. C'est la règle de l'EI, et celle de l'EURL sauf option pour l'IS.</source>
            <translation>El beneficio se suma a sus otros ingresos y sigue el tramo impositivo de su hogar. Es la regla de la EI, y la de la EURL salvo opción por el IS.</translation>
        </message>
        <message>
            <source>Le chiffre d'affaires moins les dépenses.</source>
            <translation>La facturación menos los gastos.</translation>
        </message>
        <message>
            <source>Le fichier des écritures comptables : toutes les écritures de l'exercice, dans le format demandé par l'administration fiscale.</source>
            <translation>El fichero de asientos contables: todos los asientos del ejercicio, en el formato que pide la administración tributaria.</translation>
        </message>
        <message>
            <source>Le numéro de l'entreprise (9 chiffres) et celui de son établissement (14 chiffres).</source>
            <translation>El número de la empresa (9 cifras) y el de su establecimiento (14 cifras).</translation>
        </message>
        <message>
            <source>Le professionnel qui tient ou vérifie la comptabilité et conseille sur le statut.</source>
            <translation>El profesional que lleva o revisa la contabilidad y asesora sobre el estatuto.</translation>
        </message>
        <message>
            <source>Le président de SASU payé par un salaire cotise comme un salarié (maladie, retraite), mais sans assurance chômage. Payé seulement en dividendes, il ne paie pas de cotisations et n'acquiert pas de droits à la retraite.</source>
            <translation>El presidente de SASU que cobra un salario cotiza como un asalariado (enfermedad, jubilación), pero sin seguro de desempleo. Si solo cobra dividendos, no paga cotizaciones ni genera derechos de jubilación.</translation>
        </message>
        <message>
            <source>Le réel des activités commerciales (BIC)</source>
            <translation>El régimen real de las actividades comerciales (BIC)</translation>
        </message>
        <message>
            <source>Le réel des activités libérales</source>
            <translation>El régimen real de las actividades liberales</translation>
        </message>
        <message>
            <source>Le régime réel : après deux années de suite au-dessus du plafond du micro.</source>
            <translation>El régimen real: tras dos años seguidos por encima del límite del micro.</translation>
        </message>
        <message>
            <source>Le total de vos ventes hors TVA, avant de retirer les dépenses.</source>
            <translation>El total de sus ventas sin IVA, antes de restar los gastos.</translation>
        </message>
        <message>
            <source>Les comptes s'arrêtent à la date de clôture choisie dans les statuts, en général tous les douze mois ; le premier exercice peut être plus court ou plus long, dans la limite de 24 mois.</source>
            <translation>Las cuentas se cierran en la fecha elegida en los estatutos, en general cada doce meses; el primer ejercicio puede ser más corto o más largo, con un límite de 24 meses.</translation>
        </message>
        <message>
            <source>Les cotisations sont un pourcentage du chiffre d'affaires encaissé. L'impôt se calcule sur le chiffre d'affaires, après un abattement forfaitaire. Presque pas de comptabilité : un livre des recettes et, pour la vente, un registre des achats.</source>
            <translation>Las cotizaciones son un porcentaje de la facturación cobrada. El impuesto se calcula sobre la facturación, tras una reducción a tanto alzado. Casi no hay contabilidad: un libro de ingresos y, para la venta, un registro de compras.</translation>
        </message>
        <message>
            <source>Les mots à connaître</source>
            <translation>Las palabras que hay que conocer</translation>
        </message>
        <message>
            <source>Mentions obligatoires des factures</source>
            <translation>Menciones obligatorias de las facturas</translation>
        </message>
        <message>
            <source>Plafond</source>
            <translation>Límite</translation>
        </message>
        <message>
            <source>Pourquoi des entrepreneurs passent en SASU quand ils gagnent davantage : le bénéfice laissé dans la société ne supporte que l'impôt sur les sociétés, souvent moins que la tranche d'impôt sur le revenu du foyer, et l'on choisit ce que l'on se verse. Pour une petite activité, la micro-entreprise reste plus simple et moins chère.</source>
            <translation>Por qué algunos empresarios pasan a SASU cuando ganan más: el beneficio que se deja en la sociedad solo soporta el impuesto sobre sociedades, a menudo menos que el tramo del impuesto sobre la renta del hogar, y uno elige lo que se paga. Para una actividad pequeña, la microempresa sigue siendo más sencilla y barata.</translation>
        </message>
        <message>
            <source>Protection sociale</source>
            <translation>Protección social</translation>
        </message>
        <message>
            <source>Quand l'activité grandit</source>
            <translation>Cuando la actividad crece</translation>
        </message>
        <message>
            <source>Réel simplifié et réel normal des BIC</source>
            <translation>Régimen real simplificado y normal de los BIC</translation>
        </message>
        <message>
            <source>Réel simplifié jusqu'à %1 de chiffre d'affaires hors taxe pour les services et %2 pour la vente, réel normal au-delà. La comptabilité est d'engagement : une vente compte à la date de la facture, une dépense à celle de la facture du fournisseur, payées ou non. Chaque année, la déclaration 2031 et ses annexes (2033 au réel simplifié, 2050 et suivantes au réel normal), le plus souvent établies par un expert-comptable.</source>
            <translation>Régimen real simplificado hasta %1 de facturación sin IVA para los servicios y %2 para la venta, real normal por encima. La contabilidad es de devengo: una venta cuenta en la fecha de la factura, un gasto en la de la factura del proveedor, pagadas o no. Cada año, la declaración 2031 y sus anexos (2033 en el simplificado, 2050 y siguientes en el normal), casi siempre preparados por un contable.</translation>
        </message>
        <message>
            <source>Régime réel</source>
            <translation>Régimen real</translation>
        </message>
        <message>
            <source>Société</source>
            <translation>Sociedad</translation>
        </message>
        <message>
            <source>Sociétés, réel des BIC et exercice comptable : règles relevées le 04/11/2026 (%1, fiches F37777, F32919 et F32069 ; %2 ; BOFiP, BOI-BAREME-000044 et BOI-BIC-BASE-20).</source>
            <translation>Sociedades, régimen real de los BIC y ejercicio contable: reglas consultadas el 04/11/2026 (%1, fichas F37777, F32919 y F32069; %2; BOFiP, BOI-BAREME-000044 y BOI-BIC-BASE-20).</translation>
        </message>
        <message>
            <source>Taux %1 de l'activité « %2 »</source>
            <translation>Tipos %1 de la actividad «%2»</translation>
        </message>
        <message>
            <source>Travailleur indépendant</source>
            <translation>Trabajador autónomo</translation>
        </message>
        <message>
            <source>Un bien durable acheté pour l'activité (ordinateur, mobilier…) : au-delà de 500 € HT, il ne se déduit pas en une fois mais s'amortit.</source>
            <translation>Un bien duradero comprado para la actividad (ordenador, mobiliario…): por encima de 500 € sin IVA, no se deduce de una vez sino que se amortiza.</translation>
        </message>
        <message>
            <source>Une EI peut aussi opter pour l'IS.</source>
            <translation>Una EI también puede optar por el IS.</translation>
        </message>
        <message>
            <source>Une SARL à un seul associé, qui en est souvent le gérant. Ses bénéfices sont imposés à l'impôt sur le revenu, au nom de l'associé (BIC ou BNC), sauf option pour l'impôt sur les sociétés : avant la fin du troisième mois de l'exercice, révocable jusqu'au cinquième exercice suivant, définitive ensuite. Le gérant associé unique est travailleur indépendant. Pas de capital minimum.</source>
            <translation>Una SARL con un solo socio, que suele ser su gerente. Sus beneficios tributan por el impuesto sobre la renta a nombre del socio (BIC o BNC), salvo opción por el impuesto sobre sociedades: antes del final del tercer mes del ejercicio, revocable hasta el quinto ejercicio siguiente, definitiva después. El gerente socio único es trabajador autónomo. Sin capital mínimo.</translation>
        </message>
        <message>
            <source>Une SAS à un seul associé, dirigée par son président. Elle paie l'impôt sur les sociétés ; le président rémunéré est assimilé salarié.</source>
            <translation>Una SAS con un solo socio, dirigida por su presidente. Paga el impuesto sobre sociedades; el presidente remunerado está asimilado a asalariado.</translation>
        </message>
        <message>
            <source>Votre situation</source>
            <translation>Su situación</translation>
        </message>
        <message>
            <source>Vous travaillez en votre nom. Vos nom et prénom figurent sur les factures, suivis de la mention « EI ».</source>
            <translation>Trabaja en su propio nombre. Su nombre y apellidos figuran en las facturas, seguidos de la mención «EI».</translation>
        </message>
        <message>
            <source>Éventuellement une société, après une simulation avec un expert-comptable.</source>
            <translation>Eventualmente una sociedad, tras una simulación con un contable.</translation>
        </message>
    </context>
</TS>
