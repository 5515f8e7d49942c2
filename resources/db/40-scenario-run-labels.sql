-- Texts of the scenario runner in English (1) and Spanish (2): what the result panel says when the
-- chosen exercise cannot be loaded.

INSERT INTO Labels (Key, IdLanguage, Text) VALUES
    ('RunNotAvailablelbl', 1, 'Exercise not available'),
    ('RunNotAvailablelbl', 2, 'Situación no disponible'),
    ('RunLoadErrorlbl', 1, 'This exercise cannot be loaded. Leave to sail in free practice.'),
    ('RunLoadErrorlbl', 2, 'Esta situación no se puede cargar. Sal para navegar en práctica libre.');
