<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>Tavolin n'a pas le droit de lire et de modifier %1 ; rien n'a été modifié.</source>
            <translation>Tavolin darf %1 nicht lesen und ändern; es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>La mise à jour des données au format de cette version de Tavolin a échoué ; elle a été annulée et le fichier est resté tel quel.</source>
            <translation>Die Aktualisierung der Daten auf das Format dieser Tavolin-Version ist fehlgeschlagen; sie wurde rückgängig gemacht und die Datei blieb unverändert.</translation>
        </message>
        <message>
            <source>Le fichier des données est endommagé : une partie de son contenu ne se lit plus. Tavolin ne l'ouvre pas, pour ne rien y écrire ; il n'a pas été modifié.</source>
            <translation>Die Datendatei ist beschädigt: Ein Teil ihres Inhalts lässt sich nicht mehr lesen. Tavolin öffnet sie nicht, um nichts hineinzuschreiben; sie wurde nicht verändert.</translation>
        </message>
        <message>
            <source>Une sauvegarde ne peut pas être restaurée sans ce dossier : vérifiez que votre dossier personnel est accessible en écriture et qu'il reste de la place sur le disque, puis relancez Tavolin.</source>
            <translation>Ohne diesen Ordner lässt sich keine Sicherung wiederherstellen: Prüfen Sie, ob Ihr persönlicher Ordner beschreibbar ist und noch Platz auf dem Datenträger frei ist, und starten Sie Tavolin dann neu.</translation>
        </message>
        <message>
            <source>Vos données sont encore dans ce dossier, et une sauvegarde ne les remplacerait pas : vérifiez les droits sur ce dossier et sur celui qui le contient, puis relancez Tavolin.</source>
            <translation>Ihre Daten liegen noch in diesem Ordner, und eine Sicherung würde sie nicht ersetzen: Prüfen Sie die Rechte an diesem Ordner und an dem Ordner, der ihn enthält, und starten Sie Tavolin dann neu.</translation>
        </message>
        <message>
            <source>Une sauvegarde ne le remplacerait pas : vos données y sont sans doute intactes. Rendez ce fichier et son dossier à votre compte (propriétaire, droits de lecture et d'écriture), puis relancez Tavolin.</source>
            <translation>Eine Sicherung würde sie nicht ersetzen: Ihre Daten darin sind vermutlich unversehrt. Geben Sie diese Datei und ihren Ordner Ihrem Benutzerkonto zurück (Eigentümer, Lese- und Schreibrechte) und starten Sie Tavolin dann neu.</translation>
        </message>
        <message>
            <source>Une sauvegarde ne doit pas prendre la place de données plus récentes que cette version : mettez Tavolin à jour pour les ouvrir.</source>
            <translation>Eine Sicherung darf keine Daten ersetzen, die neuer als diese Version sind: Aktualisieren Sie Tavolin, um sie zu öffnen.</translation>
        </message>
        <message>
            <source>Vos données sont intactes, et une sauvegarde ne les remplacerait pas : libérez de la place sur le disque ou rendez le dossier Sauvegardes accessible, puis relancez Tavolin.</source>
            <translation>Ihre Daten sind unversehrt, und eine Sicherung würde sie nicht ersetzen: Schaffen Sie Platz auf dem Datenträger oder machen Sie den Ordner „Sauvegardes“ zugänglich, und starten Sie Tavolin dann neu.</translation>
        </message>
        <message>
            <source>Ce fichier a passé les contrôles, et une sauvegarde ne le remplacerait pas : fermez tout autre programme qui l'utiliserait, vérifiez qu'il reste de la place sur le disque, puis relancez Tavolin.</source>
            <translation>Diese Datei hat die Prüfungen bestanden, und eine Sicherung würde sie nicht ersetzen: Schließen Sie alle anderen Programme, die sie verwenden könnten, prüfen Sie, ob noch Platz auf dem Datenträger frei ist, und starten Sie Tavolin dann neu.</translation>
        </message>
        <message>
            <source>Libérez de la place sur le disque, puis relancez Tavolin ; si l'échec revient, envoyez le rapport au support. En dernier recours, restaurez une sauvegarde : elle prendra la place de ce fichier, qui sera gardé à côté sous un autre nom.</source>
            <translation>Schaffen Sie Platz auf dem Datenträger und starten Sie Tavolin dann neu; schlägt es erneut fehl, senden Sie den Bericht an den Support. Als letzter Ausweg stellen Sie eine Sicherung wieder her: Sie tritt an die Stelle dieser Datei, die unter einem anderen Namen daneben aufbewahrt wird.</translation>
        </message>
        <message>
            <source>Aucune copie intacte n'a été trouvée dans le dossier Sauvegardes. Vous pouvez restaurer une sauvegarde enregistrée dans un fichier : elle prendra la place de ce fichier, qui sera gardé à côté sous un autre nom.</source>
            <translation>Im Ordner „Sauvegardes“ wurde keine unversehrte Kopie gefunden. Sie können eine in einer Datei gespeicherte Sicherung wiederherstellen: Sie tritt an die Stelle dieser Datei, die unter einem anderen Namen daneben aufbewahrt wird.</translation>
        </message>
        <message>
            <source>La copie du %1 est intacte : Tavolin peut la reprendre à la place de ce fichier, qui sera gardé à côté sous un autre nom. Vous pouvez aussi restaurer une sauvegarde enregistrée dans un fichier.</source>
            <translation>Die Kopie vom %1 ist unversehrt: Tavolin kann sie anstelle dieser Datei zurückholen, die unter einem anderen Namen daneben aufbewahrt wird. Sie können auch eine in einer Datei gespeicherte Sicherung wiederherstellen.</translation>
        </message>
        <message>
            <source>Impossible de restaurer une sauvegarde</source>
            <translation>Sicherung kann nicht wiederhergestellt werden</translation>
        </message>
        <message>
            <source>Les données ne sont pas ouvertes : relancez Tavolin, puis restaurez la sauvegarde.</source>
            <translation>Die Daten sind nicht geöffnet: Starten Sie Tavolin neu und stellen Sie die Sicherung dann wieder her.</translation>
        </message>
        <message>
            <source>Les données de cette sauvegarde prendront la place du fichier des données au prochain démarrage de Tavolin ; ce fichier sera gardé à côté, sous un autre nom.</source>
            <translation>Die Daten dieser Sicherung treten beim nächsten Start von Tavolin an die Stelle der Datendatei; diese Datei wird unter einem anderen Namen daneben aufbewahrt.</translation>
        </message>
        <message>
            <source>Les données de cette sauvegarde prendront la place du fichier des données qui ne s'ouvre pas ; ce fichier sera gardé à côté, sous un autre nom.</source>
            <translation>Die Daten dieser Sicherung treten an die Stelle der Datendatei, die sich nicht öffnen lässt; diese Datei wird unter einem anderen Namen daneben aufbewahrt.</translation>
        </message>
        <message>
            <source>Le fichier des données qui ne s'ouvre pas sera remplacé par les données de la sauvegarde. Il n'est pas effacé : il reste à côté, sous un autre nom.</source>
            <translation>Die Datendatei, die sich nicht öffnen lässt, wird durch die Daten der Sicherung ersetzt. Sie wird nicht gelöscht: Sie bleibt unter einem anderen Namen daneben.</translation>
        </message>
        <message>
            <source>Le rapport de la base de données, en anglais, tel qu'elle l'a fait : joignez-le à votre message si vous écrivez au support.</source>
            <translation>Der Bericht der Datenbank, auf Englisch, so wie sie ihn verfasst hat: Fügen Sie ihn Ihrer Nachricht bei, wenn Sie an den Support schreiben.</translation>
        </message>
        <message>
            <source>Copier le rapport</source>
            <translation>Bericht kopieren</translation>
        </message>
        <message>
            <source>Rapport copié</source>
            <translation>Bericht kopiert</translation>
        </message>
        <message>
            <source>Enregistrer le rapport…</source>
            <translation>Bericht speichern…</translation>
        </message>
        <message>
            <source>Rapport Tavolin</source>
            <translation>Tavolin-Bericht</translation>
        </message>
        <message>
            <source>La copie est prête. Relancez Tavolin : elle prendra la place du fichier des données, qui sera gardé à côté sous un autre nom.</source>
            <translation>Die Kopie ist bereit. Starten Sie Tavolin neu: Sie tritt an die Stelle der Datendatei, die unter einem anderen Namen daneben aufbewahrt wird.</translation>
        </message>
        <message>
            <source>La copie a été reprise. Le fichier qui ne s'ouvrait pas est gardé dans le dossier %1 sous le nom « %2 ». Relancez Tavolin pour ouvrir vos données.</source>
            <translation>Die Kopie wurde zurückgeholt. Die Datei, die sich nicht öffnen ließ, wird im Ordner %1 unter dem Namen „%2“ aufbewahrt. Starten Sie Tavolin neu, um Ihre Daten zu öffnen.</translation>
        </message>
        <message>
            <source>La sauvegarde est prête. Relancez Tavolin : elle prendra la place du fichier des données, qui sera gardé à côté sous un autre nom.</source>
            <translation>Die Sicherung ist bereit. Starten Sie Tavolin neu: Sie tritt an die Stelle der Datendatei, die unter einem anderen Namen daneben aufbewahrt wird.</translation>
        </message>
        <message>
            <source>La sauvegarde a été restaurée. Le fichier qui ne s'ouvrait pas est gardé dans le dossier %1 sous le nom « %2 ». Relancez Tavolin pour ouvrir vos données.</source>
            <translation>Die Sicherung wurde wiederhergestellt. Die Datei, die sich nicht öffnen ließ, wird im Ordner %1 unter dem Namen „%2“ aufbewahrt. Starten Sie Tavolin neu, um Ihre Daten zu öffnen.</translation>
        </message>
        <message>
            <source>Prêt à rouvrir vos données</source>
            <translation>Bereit, Ihre Daten wieder zu öffnen</translation>
        </message>
    </context>
</TS>
