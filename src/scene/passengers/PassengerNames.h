#pragma once
// The stored names of the passengers: character templates and their parts, the child
// objects a character's behaviours look up, the object names given to passengers, the
// UI message of a tapped passenger and the keys of the texts passengers show (their
// English texts live in the localisation file).

#include <string_view>

namespace scene::passenger_names {

// Character templates: prefix + two-digit number from 01.
constexpr std::string_view kMaleTemplatePrefix = "scene_passenger_male_";
constexpr std::string_view kFemaleTemplatePrefix = "scene_passenger_female_";
constexpr int kMaleTemplateCount = 24;
constexpr int kFemaleTemplateCount = 12;
// The shadow under a character and the mosaic over a toilet cabin in use.
constexpr std::string_view kShadowTemplate = "scene_char_shadow";
constexpr std::string_view kMosaicTemplate = "scene_passenger_mosaic";

// Children of a character template.
constexpr std::string_view kBodyChild = "Body";
constexpr std::string_view kSuitcaseChild = "Suitcase";
constexpr std::string_view kHeadSocket = "Body/HeadSocket";
constexpr std::string_view kBackSocket = "Body/BackSocket";
constexpr std::string_view kLeftLeg = "LegL";
constexpr std::string_view kRightLeg = "LegR";
constexpr std::string_view kOutfitChild = "Outfit";
// Children of a toilet cabin.
constexpr std::string_view kSitPlaceChild = "SitPlace";
constexpr std::string_view kDoorChild = "Door";

// The common parent of every passenger, and the passenger's object name:
// prefix + flight name + separator + record id.
constexpr std::string_view kPassengersParent = "Passengers";
constexpr std::string_view kPassengerNamePrefix = "Passenger_";
constexpr std::string_view kNameSeparator = "_";
// The object that writes the passenger list once a frame.
constexpr std::string_view kSaveBatchObject = "PassengerSaves";

// A tapped passenger that has checked in: the main HUD shows its ticket (the number is
// the passenger's record id).
constexpr std::string_view kShowTicketMessage = "ShowPassengerTicketMsg";

// Texts.
constexpr std::string_view kBoardingLine = "passenger.bubble.boarding";
constexpr std::string_view kDestinationFormat = "passenger.bubble.destination";  // {0} city
constexpr std::string_view kTutorialBoardingLine = "passenger.tutorial.boarding";
constexpr std::string_view kTutorialSecurityLine = "passenger.tutorial.security";
constexpr std::string_view kTutorialSecurityLineVariant = "passenger.tutorial.securityVariant";
constexpr std::string_view kTutorialCheckInLine = "passenger.tutorial.checkIn";
constexpr std::string_view kTutorialSeatDialog = "passenger.tutorial.seat";
// Log prefix of a tap that a UI widget took.
constexpr std::string_view kTapOverUiLog = "Seats: tap taken by UI object ";

}  // namespace scene::passenger_names
