/*
 * Reads the replies to an interaction field by field; the order of the reads is the format, so it
 * must not change.
 */
#include "heroines/pets/PetProtocol.h"

FavourReply readFavourReply(ReadBuffer& body) {
    FavourReply reply;
    game_data_cj& favour = reply.favour;
    // Set by hand because it is not read from the reply; Companion::needsCare depends on it.
    favour.owned = true;
    for (int* field : {&favour.id, &favour.level, &favour.exp, &favour.nextLevelExp, &favour.mood})
        *field = body.GetInt();
    body.Skip(1);  // a flag that nothing shows
    favour.grade = body.GetShort();
    favour.lights = readList(body, body.GetChar(), [](ReadBuffer& in) {
        return game_data_light{in.GetChar(), in.GetString()};
    });
    favour.faction = body.GetChar();
    favour.factionBonus = body.GetInt();
    reply.rewards = readList(body, body.GetChar(), quorvel_daoju_data::read);
    favour.giftCount = body.GetInt();
    for (int& count : reply.sharedGifts) count = body.GetInt();
    reply.coins = body.GetInt();
    return reply;
}

PetReply readPetReply(ReadBuffer& body) {
    // Braces evaluate from left to right, so the pet's record is read before the two shared
    // counts.
    PetReply reply{game_data_pets(&body), {body.GetInt(), body.GetInt()}};
    reply.pet.owned = true;
    return reply;
}
