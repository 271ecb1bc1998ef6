/*
 * Picks the French sentence for a failed shop read from the error's kind, passed through L for
 * localization. Status, detail and addressError are used just for the kinds whose sentence needs
 * them, so a value left in another field has no effect on the text.
 */
#include "Shop/ShopError.h"

#include "Foundation/Localization.h"

namespace tavolin {

namespace {
// How WooCommerce begins every consumer key and secret: the user recognises which field is meant.
constexpr const char* consumerKeyPrefix = "ck_";
constexpr const char* consumerSecretPrefix = "cs_";
} // namespace

QString ShopError::message() const
{
    // There is no default label, so a compiler that checks enum switches can point out a kind
    // added without a sentence.
    switch (kind) {
    case Kind::http:
        // Without a detail the shorter sentence is used, as the other would end in a bare colon.
        if (detail.isEmpty()) return L("La boutique a répondu par une erreur %1.").arg(status);
        // The order of the two calls matters: arg fills the lowest marker left, so the status
        // takes %1 and the detail %2. As the detail goes in last, a "%1" inside the shop's own
        // text stays as it is.
        return L("La boutique a répondu par une erreur %1 : %2").arg(status).arg(detail);
    case Kind::network:
        return L("Boutique injoignable : %1").arg(detail);
    case Kind::missingCredentials:
        return L("Clé d'API absente sur cet appareil : ouvrez la boutique et saisissez la clé client et la "
                 "clé secrète.");
    case Kind::unauthorized:
        return L("La boutique refuse la clé d'API. Vérifiez la clé client (%1…) et la clé secrète (%2…), et "
                 "que la clé a l'autorisation « Lecture ».")
            .arg(QLatin1String(consumerKeyPrefix), QLatin1String(consumerSecretPrefix));
    case Kind::notWooCommerce:
        return L("L'API de WooCommerce est introuvable à cette adresse. Vérifiez l'adresse de la boutique et "
                 "que WooCommerce y est actif.");
    case Kind::notJSON:
        return L("La boutique a répondu par une page web au lieu de données (maintenance, pare-feu, "
                 "adresse). Réessayez plus tard ou vérifiez l'adresse.");
    case Kind::authorizationDropped:
        return L("La boutique n'a pas accepté la connexion : elle a été retirée dans WordPress, ou "
                 "l'hébergement ne transmet pas l'identification. Reconnectez la boutique ; si cela "
                 "recommence, utilisez une clé WooCommerce à la place (Réglages › Avancé › API REST).");
    case Kind::insufficientRights:
        return L("Ce compte WordPress n'a pas accès aux commandes. Connectez-vous avec un compte "
                 "administrateur ou gestionnaire de la boutique.");
    case Kind::redirected:
        return L("La boutique renvoie vers une autre adresse (%1) : la clé n'y est pas envoyée. Indiquez "
                 "cette adresse, en https, dans la fiche de la boutique.")
            .arg(detail);
    case Kind::address:
        // Qualified because inside this member function a plain message would find
        // ShopError::message, which takes no argument.
        return tavolin::message(addressError);
    case Kind::tooLarge:
        // clang-format off
        return L("La boutique a envoyé une réponse trop volumineuse, ou qui ne finissait pas : l'import est arrêté. Réessayez plus tard ; si cela recommence, vérifiez la boutique ou son hébergement.");
        // clang-format on
    }
    // Reached only if kind holds a value outside the enum.
    return {};
}

} // namespace tavolin
