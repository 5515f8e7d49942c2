#pragma once

#include "learning/Condition.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Simulation::VHF {
class VHFDevice;
}

// The kind of a question, as stored in the question bank.
enum class QuestionType {
    SELECTION = 1,
    TRUEFALSE = 2,
    SIMULATION = 3,
    ORDER = 4,
    CONNECTION = 5,
};

// A question's answer: the stored correct one, or what the student gave on the quiz screen.
class Answer {
public:
    virtual ~Answer() = default;
    // Called on the stored answer with the student's answer: whether the student got it right.
    virtual bool correctAnswer(Answer const& other) const = 0;

    int idAnswer { 0 };
    bool answered { false }; // whether the student gave an answer at all

protected:
    Answer() = default;
};

// A statement that is true or false; from the panel, whether the student chose True.
class TrueFalseAnswer final : public Answer {
public:
    bool correctAnswer(Answer const& other) const override;
    bool isCorrect { false };
};

// Four options, each correct or not; from the panel, whether the student selected it.
class SelectionAnswer final : public Answer {
public:
    // Appends an option; false (nothing added) when its text is already there.
    bool AddNode(std::string text, bool isCorrect);
    bool correctAnswer(Answer const& other) const override;
    // The flag of an option, false for a text that is not one.
    bool flagOf(std::string const& text) const;

    std::vector<std::pair<std::string, bool>> options; // in stored order
};

// Four origins, each paired with a destination.
class ConnectionAnswer final : public Answer {
public:
    // Appends a pair; false (nothing added) when the origin is already paired.
    bool AddNode(std::string origin, std::string destination);
    bool correctAnswer(Answer const& other) const override;
    // The destination of an origin, or null.
    std::string const* destinationOf(std::string const& origin) const;

    std::vector<std::pair<std::string, std::string>> options;
};

// Four items in their correct order; from the panel, in the order the student numbered them.
class OrderAnswer final : public Answer {
public:
    void AddNode(std::string text);
    bool correctAnswer(Answer const& other) const override;

    std::vector<std::string> options;
};

// One way of doing a simulation task right: every condition holds on the radio.
class PosibleAnswer {
public:
    std::vector<std::unique_ptr<Condition>> conditions;
};

// A task done on the radio. The stored answer lists the ways of doing it right; the student's answer
// carries the radio the student operated.
class SimulationAnswer final : public Answer {
public:
    bool correctAnswer(Answer const& other) const override;

    Simulation::VHF::VHFDevice* device { nullptr }; // the student's answer only
    std::vector<std::unique_ptr<PosibleAnswer>> posibleAnswers;
};

// A question of a quiz with its stored correct answer.
struct Question {
    int idQuestion { 0 };
    std::string text;
    std::shared_ptr<Answer> answer; // null when the stored answer could not be had
    QuestionType questionType { QuestionType::TRUEFALSE };
    std::string description; // shown once the student's answer is validated

    // Whether the student's answer is right; a question without a stored answer never is (logged).
    bool evaluateAnswer(Answer const& ans) const;
};
