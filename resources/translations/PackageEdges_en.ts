<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
    <context>
        <name>Localizable</name>
        <message>
            <source>aucun bus de session n'est joignable (%1) : la recherche du bureau appelle ce fournisseur par le bus de session, qui le démarre lui-même.</source>
            <translation>no session bus can be reached (%1): the desktop's search calls this provider over the session bus, which starts it itself.</translation>
        </message>
    </context>
</TS>
