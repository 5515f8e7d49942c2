-- Texts of the scenario runner's own panels in English (1) and Spanish (2): the intro's start
-- button, the passed and failed panels and the leave confirmation, filled by scan.

INSERT INTO Labels (Key, IdLanguage, Text) VALUES
    ('RunStartlbl', 1, 'START'),
    ('RunStartlbl', 2, 'EMPEZAR'),
    ('RunApprovedlbl', 1, 'EXERCISE PASSED'),
    ('RunApprovedlbl', 2, 'EJERCICIO SUPERADO'),
    ('RunFailedlbl', 1, 'EXERCISE FAILED'),
    ('RunFailedlbl', 2, 'EJERCICIO NO SUPERADO'),
    ('RunRetrylbl', 1, 'TRY AGAIN'),
    ('RunRetrylbl', 2, 'REPETIR'),
    ('RunLeavelbl', 1, 'LEAVE'),
    ('RunLeavelbl', 2, 'SALIR'),
    ('RunStaylbl', 1, 'STAY'),
    ('RunStaylbl', 2, 'CONTINUAR'),
    ('RunExitQuestionlbl', 1, 'Leave this exercise? It will not count as passed.'),
    ('RunExitQuestionlbl', 2, '¿Salir de este ejercicio? No contará como superado.');
